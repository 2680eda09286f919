/*
 * Connects the common log service to the engine log through a bridge that writes each line at Info
 * level.
 */
#include "Runtime/Manager/Log/EngineLogManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/StackTrace.h"
#include "Runtime/Manager/Log/BaseLogManager.h"

using namespace Engine;

namespace Zorvane {
namespace {

class EngineLogBridge final : public Internal::ILogBridge {
public:
    explicit EngineLogBridge(bool isStackTraceEnabled) : _isStackTraceEnabled(isStackTraceEnabled) {}

    // Nothing has to start here, so the answer is ready at once.
    Task<bool> Initialize() override { return FromResult(true); }

    void Log(const std::string& message) override {
        // The trace is taken at the time of writing, so a line that was held back shows the stack
        // of its release, not of the original call.
        Log::Write(LogLevel::Info, _isStackTraceEnabled ? message + '\n' + CaptureStackTrace() : message);
    }

private:
    bool _isStackTraceEnabled;
};

}  // namespace

std::shared_ptr<ILogManager> EngineLogManager::Builder::Build() const {
    return std::make_shared<Internal::BaseLogManager>(std::make_unique<EngineLogBridge>(isStackTraceEnabled));
}

}  // namespace Zorvane
