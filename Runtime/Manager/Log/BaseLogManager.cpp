/*
 * Formats each log call into one line and passes it to the bridge through a queue that the
 * bridge's start-up opens.
 */
#include "Runtime/Manager/Log/BaseLogManager.h"

#include <fmt/format.h>

#include <utility>

#include "Runtime/Core/TaskUtils.h"

using namespace Engine;

namespace Zorvane::Internal {

void BaseLogManager::Describe(TypeBuilder<BaseLogManager>& type) {
    type.Base<ILogManager>();
}

BaseLogManager::BaseLogManager(std::unique_ptr<ILogBridge> bridge) : _bridge(std::move(bridge)) {}

Task<> BaseLogManager::Initialize(float timeOut) {
    if (!_initializer) {
        // Only the first call's time-out counts: after Initialize(5), Initialize(10) returns the
        // same task, still limited to 5.
        _initializer = TaskExtensions::AddTimeOut(StartBridge(), timeOut);
    }
    return *_initializer;
}

Task<> BaseLogManager::StartBridge() {
    co_await _pendingMessages.Open([this] { return _bridge->Initialize(); });
}

void BaseLogManager::Log(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
                         int sourceLineNumber) {
    // Without a slash, rfind gives npos, and npos + 1 wraps round to 0, which keeps the whole
    // name.
    const std::string_view file = sourceFilePath.substr(sourceFilePath.rfind('/') + 1);
    std::string line = fmt::format("{0}:{1}: {2}", file, sourceLineNumber, memberName);
    if (!message.empty()) {
        line.append(": ").append(message);
    }
    // The closure owns the finished line, because the caller's string views may be gone by the
    // time it runs.
    _pendingMessages.Run([this, line = std::move(line)] { _bridge->Log(line); });
}

}  // namespace Zorvane::Internal
