#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/Level/Core/Constants.h"
#include "Assets/Scripts/Level/Core/IActionRealtime.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Core/ObserverManager.h"

class GameConfigs;
class ObjectFactory;
class UserTempData;

namespace Engine {
class Collider;
class RectTransform;
}  // namespace Engine

/// What a level's components tell the level screen.
struct LevelSceneObserver {
    std::function<void(LevelFailResult)> LevelFailing;
    std::function<void(std::function<void()>)> RegisterHintButton;  ///< The level has a hint action of its own.
    std::function<void()> WaitForWin;                               ///< The win is certain: stop the countdown.
    std::function<void()> LevelNotLoaded;                           ///< The level's template cannot be loaded.
};

class ILevelView {
public:
    virtual ~ILevelView() = default;
};

/// The meeting point of a level's components. It loads the level's template, lists its objects by key, runs its
/// per-frame actions and polls its result checks. Actions, checks and listeners stop when their owner is destroyed.
class LevelView final : public Engine::Component, public ILevelView {
public:
    using CheckResult = std::function<EResult()>;
    using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;
    using Channel = Zorvane::IObserverManager<::LevelSceneObserver>;

    static void Describe(Engine::TypeBuilder<LevelView>& type);

    /// The level scene's one; an error outside a level scene.
    static LevelView& Current();

    void Init();

    /// Instantiates the template of the level being played, once.
    void AddGame();
    void LoadLevel(const Engine::SceneObject& levelTemplate);

    Engine::RectTransform& PlayView() const;

    /// The play area in the world. It follows the screen's size.
    Engine::Rect PlayArea() const;
    Engine::Vector2 BottomLeft() const { return PlayArea().min; }
    Engine::Vector2 TopRight() const { return PlayArea().max; }

    Channel& LevelSceneObserver() { return _levelSceneObserver; }
    void RegisterHintButton(const std::function<void()>& action);

    // The registry. Its lists are live: copy one before killing what is in it.

    void AddObjects(const std::string& key, Engine::SceneObject& object);
    /// Removes the first occurrence, and answers whether there was one.
    bool RemoveObjects(std::string_view key, const Engine::SceneObject& object);
    const Objects& GetObjects(std::string_view key) const;
    const Objects& GetObjects() const { return allObjects; }

    /// The other objects whose position lies in the collider's bounds. The first form also needs their z to match.
    Objects GetTouchedObjects(const Engine::Collider& collider) const;
    Objects GetTouchedObjects(std::string_view key, const Engine::Collider& collider) const;
    Objects GetNearObjects(const Engine::SceneObject& target, float maxDistance) const;

    // Per-frame actions, which are given the frame's length and rest during a pause.

    void RegisterActionRealTime(Component& owner, const std::string& id, std::function<void(float)> action);
    template <std::derived_from<IActionRealtime> T>
    void RegisterActionRealTime(T& owner, std::function<void(float)> action) {
        RegisterActionRealTime(owner, owner.IdActionRealtime(), std::move(action));
    }
    void UnregisterActionRealTime(std::string_view id);

    // The outcome.

    /// An owner has one check; a second is ignored.
    void AddCheckResult(Component& owner, CheckResult check);
    void AddListener(EResult result, Component& owner, std::function<void()> action);
    void RemoveListener(EResult result, const Component& owner);
    void DispatcherListener(EResult result);

    /// One poll: any failed check fails the level, and it is completed when all are.
    void AutoCheck();

private:
    template <class Signature>
    struct Owned {
        Engine::Ref<Component> owner;
        std::function<Signature> call;
    };

    struct RealtimeAction : Owned<void(float)> {
        std::string id;
    };

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    std::shared_ptr<GameConfigs> configs;
    Engine::Ref<Engine::RectTransform> _playView;
    std::shared_ptr<ObjectFactory> _objectFactory;
    Engine::Ref<UserTempData> _userTempData;

    std::map<EResult, std::vector<Owned<void()>>> _listeners;
    std::vector<Owned<EResult()>> _checkResults;
    Objects allObjects;
    std::map<std::string, Objects, std::less<>> objects;
    std::vector<std::shared_ptr<const RealtimeAction>> _actionsRealtime;
    Zorvane::ObserverManager<::LevelSceneObserver> _levelSceneObserver;
    bool _levelLoaded = false;
};
