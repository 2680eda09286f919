#pragma once

#include <memory>

#include "Runtime/Manager/Firebase/IFirebaseInitializer.h"
#include "Runtime/Manager/Log/ILogManager.h"

namespace Zorvane::FirebaseLogManager {

/// Builds a log service that writes to the crash reporter.
struct Builder {
    std::shared_ptr<IFirebaseInitializer> firebaseInitializer;  ///< Required.

    std::shared_ptr<ILogManager> Build() const;
};

}  // namespace Zorvane::FirebaseLogManager
