#pragma once

#include "Engine/Core/Type.h"
#include "Runtime/Manager/Account/IAccountManager.h"

namespace Zorvane {

/// Nobody is logged in, and nobody can.
class NullAccountManager final : public IAccountManager {
public:
    static void Describe(Engine::TypeBuilder<NullAccountManager>& type) { type.Base<IAccountManager>(); }

    bool IsLoggedIn() const override { return false; }
    Engine::Task<Result<>> Login() override { return Engine::FromResult(Result<>::Fail("")); }
};

}  // namespace Zorvane
