#pragma once

#include "Engine/Core/System.h"
#include "Platform/Firebase/SimulatedCall.h"

namespace Platform {

enum class DependencyStatus { Available, Unavailable };

/// Stands in for the start-up that the Firebase services share.
class FirebaseApp {
public:
    static FirebaseApp& DefaultInstance() { return Engine::Shared<FirebaseApp>(); }

    Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() {
        co_await check.Make();
        co_return status;
    }

    /// How the check goes, and what it finds.
    SimulatedCall check;
    DependencyStatus status = DependencyStatus::Available;
};

}  // namespace Platform
