#pragma once

#include <fmt/ranges.h>

#include "Engine/UI/Canvas.h"
#include "Runtime/Manager/Background/BackgroundManager.h"
#include "Runtime/Manager/Canvas/ICanvasManager.h"
#include "Runtime/Manager/Platform/PlatformManager.h"
#include "Runtime/Manager/Vibration/VibrationManager.h"
#include "Tests/Support/Runtime/RuntimeTest.h"

/// A `RuntimeTest` that can start the real data, platform, vibration, background, canvas, audio, dialog, scene and
/// pop-up services.
class ShellTest : public RuntimeTest {
protected:
    /// Starts them together with `others`, which take the place of those that provide the same service, and pushes a
    /// canvas. The audio service has no sounds unless it is given `Config/Audio.json`, which needs the game's types.
    void StartShell(ServiceConfigs others = {}) {
        using namespace Zorvane::Internal;
        const auto file = Engine::Resources::Load<Zorvane::ScriptableServiceConfig>;
        ServiceConfigs configs{Config(R"({"$type": "ScriptableJsonDataManagerConfig"})"),
                               std::make_shared<PlatformManagerConfig>(),
                               std::make_shared<VibrationManagerConfig>(),
                               std::make_shared<BackgroundManagerConfig>(),
                               file("Config/Canvas"),
                               Config(R"({"$type": "ScriptableAudioManagerConfigImpl"})"),
                               Dialogs({}),
                               file("Config/Scenes"),
                               file("Config/PopUps")};
        for (const auto& other : others) {
            std::erase_if(configs, [&](const auto& own) { return &own->Service() == &other->Service(); });
            configs.push_back(other);
        }
        StartServices(std::move(configs));

        Engine::SceneObject& canvas = Spawn(R"({"Canvas": {}, "CanvasScaler": {}})");
        Service<Zorvane::ICanvasManager>().PushCanvas(canvas.RequireComponent<Engine::Canvas>());
    }

    /// A dialog service with the info dialog and the templates at these paths.
    std::shared_ptr<Zorvane::IServiceConfig> Dialogs(std::vector<std::string> templates) {
        templates.emplace_back("ZV/Prefabs/Auxiliary/InfoDialog.json");
        return Config(fmt::format(R"({{"$type": "ScriptableDialogManagerConfigImpl", "_dialogs": ["{}"]}})",
                                  fmt::join(templates, R"(", ")")));
    }
};
