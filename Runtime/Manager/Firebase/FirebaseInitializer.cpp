/*
 * Runs the SDK's dependency check at the first request and shares its one task with later callers.
 */
#include "Runtime/Manager/Firebase/FirebaseInitializer.h"

#include "Platform/Firebase/FirebaseApp.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

Task<bool> CheckDependencies() {
    try {
        const auto status = co_await Platform::FirebaseApp::DefaultInstance().CheckAndFixDependenciesAsync();
        co_return status == Platform::DependencyStatus::Available;
    } catch (...) {
        co_return false;
    }
}

}  // namespace

void FirebaseInitializer::Describe(TypeBuilder<FirebaseInitializer>& type) {
    type.Base<IFirebaseInitializer>();
}

Task<bool> FirebaseInitializer::Initialize() {
    // The task is stored before it is awaited, so a caller that arrives during the check joins it.
    // A false result is kept as well: nothing here checks again.
    if (!_initializer) {
        _initializer = CheckDependencies();
    }
    return *_initializer;
}

const Type& FirebaseInitializerConfig::Service() const {
    return TypeOf<IFirebaseInitializer>();
}

std::unique_ptr<IServiceInitializer> FirebaseInitializerConfig::CreateInitializer(const Services&) {
    return std::make_unique<ServiceInitializer>(std::make_shared<FirebaseInitializer>());
}

}  // namespace Zorvane::Internal
