/*
 * Gives the analytics and app tests one way to start services over Firebase and to read the
 * result. A test adjusts Sdk() before Start, acts through Analytics(), and compares TakeSent()
 * with lines built by Event and Property.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "Platform/Firebase/FirebaseApp.h"
#include "Runtime/Manager/Analytics/IAnalyticsManager.h"
#include "Runtime/Manager/Firebase/FirebaseInitializer.h"
#include "Tests/Support/Runtime/RuntimeTest.h"

/// Starts services over the Firebase stand-ins, and reads what those have written.
class FirebaseTest : public RuntimeTest {
protected:
    using Lines = std::vector<std::string>;

    static Platform::FirebaseApp& Sdk() { return Platform::FirebaseApp::DefaultInstance(); }
    // Looks the service up at each call, so after a Restart it yields the new manager.
    static Zorvane::IAnalyticsManager& Analytics() { return Service<Zorvane::IAnalyticsManager>(); }

    static std::shared_ptr<Zorvane::IServiceConfig> GameConfig(const std::string& name) {
        return Engine::Resources::Load<Zorvane::ScriptableServiceConfig>("Config/" + name);
    }

    void Start(ServiceConfigs configs) {
        configs.push_back(std::make_shared<Zorvane::Internal::FirebaseInitializerConfig>());
        configs.push_back(GameConfig("Consent"));
        StartServices(std::move(configs));
    }

    /// The lines of analytics that are new since the last call, with single quotes for double ones.
    Lines TakeSent() {
        // Reads the whole file and skips the bytes already handed out. The file may grow but not
        // shrink during a test, because substr throws when _taken lies beyond the end.
        std::string text = ReadFile(DataPath() / "analytics.jsonl").substr(_taken);
        _taken += text.size();
        std::ranges::replace(text, '"', '\'');
        std::istringstream stream(text);
        Lines lines;
        for (std::string line; std::getline(stream, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    static std::string Event(std::string_view name, std::string_view parameters = {}) {
        // Doubled braces are literal ones for fmt: Event("a") gives {'event':'a','parameters':{}}.
        return fmt::format("{{'event':'{}','parameters':{{{}}}}}", name, parameters);
    }

    static std::string Property(std::string_view name, std::string_view value) {
        return fmt::format("{{'property':'{}','value':'{}'}}", name, value);
    }

private:
    std::size_t _taken = 0;
};
