#pragma once

#include <memory>
#include <stdexcept>

#include "Engine/Core/Task.h"

namespace Zorvane {

/// The start of the Firebase SDK, which analytics, the log and remote configuration share.
class IFirebaseInitializer {
public:
    virtual ~IFirebaseInitializer() = default;

    /// Whether the SDK can be used. The first call starts it.
    virtual Engine::Task<bool> Initialize() = 0;
};

namespace Internal {

/// For the builders that cannot do without it.
inline std::shared_ptr<IFirebaseInitializer> RequireFirebase(std::shared_ptr<IFirebaseInitializer> initializer) {
    if (!initializer) {
        throw std::invalid_argument("Missing FirebaseInitializer");
    }
    return initializer;
}

}  // namespace Internal
}  // namespace Zorvane
