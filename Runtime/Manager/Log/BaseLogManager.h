#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Type.h"
#include "Runtime/Manager/Common/BackendQueue.h"
#include "Runtime/Manager/Log/ILogManager.h"

namespace Zorvane::Internal {

/// One backend of the log. It gets lines only after it has answered that it can take them.
class ILogBridge {
public:
    virtual ~ILogBridge() = default;

    virtual Engine::Task<bool> Initialize() = 0;
    virtual void Log(const std::string& message) = 0;
};

/// Makes lines such as "RewardDialog.cpp:40: OnClaimPressed: score=12", and holds them until the backend has started.
class BaseLogManager final : public ILogManager, public std::enable_shared_from_this<BaseLogManager> {
public:
    static void Describe(Engine::TypeBuilder<BaseLogManager>& type);

    explicit BaseLogManager(std::unique_ptr<ILogBridge> bridge);

    Engine::Task<> Initialize(float timeOut) override;

    using ILogManager::Log;
    void Log(std::string_view message, std::string_view memberName, std::string_view sourceFilePath,
             int sourceLineNumber) override;

private:
    Engine::Task<> StartBridge();

    std::unique_ptr<ILogBridge> _bridge;
    BackendQueue _pendingMessages;
    std::optional<Engine::Task<>> _initializer;
};

}  // namespace Zorvane::Internal
