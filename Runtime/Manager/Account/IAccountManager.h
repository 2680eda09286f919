#pragma once

#include "Engine/Core/Task.h"
#include "Runtime/Core/Result.h"

namespace Zorvane {

/// The player's online account. This build has no backend for it.
class IAccountManager {
public:
    virtual ~IAccountManager() = default;

    virtual bool IsLoggedIn() const = 0;
    virtual Engine::Task<Result<>> Login() = 0;
};

}  // namespace Zorvane
