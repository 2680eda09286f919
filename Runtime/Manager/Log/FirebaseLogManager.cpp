/*
 * Sends the log to Crashlytics, through a bridge that shares ownership of the Firebase initializer
 * and waits for it before it accepts lines.
 */
#include "Runtime/Manager/Log/FirebaseLogManager.h"

#include <utility>

#include "Platform/Firebase/Crashlytics.h"
#include "Runtime/Manager/Log/BaseLogManager.h"

using namespace Zorvane::Internal;

namespace Zorvane {
namespace {

class FirebaseLogBridge final : public ILogBridge {
public:
    explicit FirebaseLogBridge(std::shared_ptr<IFirebaseInitializer> firebaseInitializer)
        : _firebaseInitializer(std::move(firebaseInitializer)) {}

    Engine::Task<bool> Initialize() override {
        // Crashlytics is part of Firebase, so its setup on the next line has to come after this
        // wait.
        const bool isAvailable = co_await _firebaseInitializer->Initialize();
        Platform::Crashlytics::ReportUncaughtExceptionsAsFatal();
        // This answer goes back to the log service, whose queue decides by it about the lines.
        co_return isAvailable;
    }

    void Log(const std::string& message) override { Platform::Crashlytics::Log(message); }

private:
    std::shared_ptr<IFirebaseInitializer> _firebaseInitializer;
};

}  // namespace

std::shared_ptr<ILogManager> FirebaseLogManager::Builder::Build() const {
    return std::make_shared<BaseLogManager>(std::make_unique<FirebaseLogBridge>(RequireFirebase(firebaseInitializer)));
}

}  // namespace Zorvane
