#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Task.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Owns the scene's objects and calls their components' hooks. Only the engine talks to it; see `Scene`.
class World {
public:
    static std::string ScenePath(std::string_view name);

    const std::string& SceneName() const { return _sceneName; }
    /// How many scenes have been loaded so far.
    std::uint64_t ScenesLoaded() const { return _scenesLoaded; }
    std::vector<SceneObject*> Roots() const;

    Task<> RequestScene(std::string name);
    void DestroyLater(SceneObject& object);
    void DestroyLater(Component& component);

    /// Gives each component the creation, enable or disable hook that its switches now call for.
    static void RunStateHooks(const std::vector<Component*>& components);

    // The steps of a frame, in order.
    void LoadRequestedScene();
    void StartNewComponents();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void DestroyPending();

    void NotifyPause(bool paused);
    void DestroyAll();

    /// The per-frame hooks, one bit each.
    enum class FrameHook : std::uint8_t { FixedUpdate = 1, Update = 2, LateUpdate = 4 };

    /// Spares the component that hook until it is next enabled. Called by the hooks that do nothing.
    void SkipHook(const Component& component, FrameHook hook);

private:
    friend class SceneObject;

    struct SceneRequest {
        std::string name;
        TaskSource<> loaded;
    };

    /// An enabled component, and the per-frame hooks that it leaves empty.
    struct Running {
        Component* component;
        std::uint8_t skippedHooks = 0;  ///< The `FrameHook` bits of the hooks that it leaves empty.
    };

    void ReplaceScene(const std::string& name);
    void SetRunning(Component& component, bool running);
    void CallRunning(void (Component::*hook)(), FrameHook bit);
    void DestroyTogether(const std::vector<Ref<SceneObject>>& objects, const std::vector<Ref<Component>>& components);
    void CompactRunning();

    std::string _sceneName;
    std::uint64_t _scenesLoaded = 0;  ///< A count of the scenes loaded since the start.
    std::deque<SceneRequest> _sceneRequests;
    std::vector<std::shared_ptr<SceneObject>> _roots;
    std::vector<Running> _running;  ///< In the order enabled. A disabled one leaves a null until the frame ends.
    bool _runningHasGaps = false;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace Engine
