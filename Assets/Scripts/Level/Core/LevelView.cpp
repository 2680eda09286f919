/*
 * Drives one level from creation to its outcome. On creation the view registers itself and
 * receives its injected data; on the first frame it loads the template for the level number that
 * `UserTempData` holds, and if that worked it starts polling the result checks. Other components
 * can reach it through `Current` to list objects and to add actions, checks and listeners. The
 * first decisive poll stops the timer and calls the listeners for that result. Loops that run
 * callbacks walk a copy of their list, so a callback may change the list itself.
 */
#include "Assets/Scripts/Level/Core/LevelView.h"

#include <algorithm>
#include <stdexcept>

#include "Assets/Scripts/Level/Core/GameConfigs.h"
#include "Assets/Scripts/Level/Core/ObjectFactory.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Level/Core/UserTempData.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;
using Zorvane::ServiceLocator;

namespace {

constexpr float FirstPollDelay = 2;
constexpr float PollInterval = 1;
constexpr std::string_view Poll = "AutoCheck";

// Skips references whose object is gone, and the asking object itself. The result is a new list,
// so later changes to the registry do not touch it.
template <class Test>
LevelView::Objects OthersWhere(const LevelView::Objects& objects, const SceneObject& self, Test positionPasses) {
    LevelView::Objects found;
    for (const Ref<SceneObject>& object : objects) {
        if (object && object != &self && positionPasses(object->Position())) {
            found.push_back(object);
        }
    }
    return found;
}

bool RemoveFirst(LevelView::Objects& objects, const SceneObject& object) {
    const auto found = std::ranges::find(objects, &object, &Ref<SceneObject>::Get);
    if (found == objects.end()) {
        return false;
    }
    objects.erase(found);
    return true;
}

}  // namespace

void LevelView::Describe(TypeBuilder<LevelView>& type) {
    type.Base<Component, ILevelView>()
        .Field("configs", &LevelView::configs)
        .Field("_playView", &LevelView::_playView)
        .Field("_objectFactory", &LevelView::_objectFactory)
        .Inject(&LevelView::_userTempData);
}

LevelView& LevelView::Current() {
    return ServiceLocator::Instance().Resolve<LevelView>();
}

// The injection must be done before the first frame, when `AddGame` reads the level number from
// `_userTempData`.
void LevelView::OnCreated() {
    ServiceLocator::Instance().Provide(*this);
    ServiceLocator::Instance().ResolveInjection(*this);
    Init();
}

void LevelView::Init() {
    // The view's own factory replaces whichever one is registered, while
    // `ObjectFactory::OnEnabled` steps back if there already is one.
    if (_objectFactory) {
        _objectFactory->Provide();
    }
}

void LevelView::OnFirstFrame() {
    AddGame();
    // A level that failed to load is not polled; otherwise its empty list of checks would count as
    // a win.
    if (_levelLoaded) {
        CallRepeating(FirstPollDelay, PollInterval, [this] { AutoCheck(); }, Poll);
    }
}

void LevelView::OnUpdate() {
    if (Settings::isPaused) {
        return;
    }
    std::erase_if(_actionsRealtime, [](const auto& action) { return !action->owner; });
    const float delta = Time::Delta();
    // The copy shares ownership of the actions, so one that unregisters itself stays alive until
    // it returns. An action removed by an earlier one in the same frame still runs this once.
    for (const auto& action : std::vector(_actionsRealtime)) {
        Log::Guard([&] { action->call(delta); });
    }
}

void LevelView::AddGame() {
    if (_levelLoaded) {
        return;
    }
    const int level = _userTempData->LevelPlaying();
    try {
        const SceneObject* levelTemplate = configs ? configs->GetLevelTemplate(level) : nullptr;
        // Thrown so that a missing template takes the same path as a failure while loading: one
        // log line and one `LevelNotLoaded` notice.
        if (!levelTemplate) {
            throw std::runtime_error("it has no template");
        }
        LoadLevel(*levelTemplate);
    } catch (const std::exception& error) {
        // What went wrong names the file and the place in it.
        Log::Error("Level {} cannot be loaded: {}", level + 1LL, error.what());
        _levelSceneObserver.Notify(&::LevelSceneObserver::LevelNotLoaded);
    }
}

void LevelView::LoadLevel(const SceneObject& levelTemplate) {
    // The flag is set only after this succeeds. If it throws, the level still counts as not
    // loaded.
    Instantiate(levelTemplate, &Owner());
    _levelLoaded = true;
}

RectTransform& LevelView::PlayView() const {
    return *_playView;
}

Rect LevelView::PlayArea() const {
    return Pindle::Utils::WorldRectOf(PlayView());
}

void LevelView::RegisterHintButton(const std::function<void()>& action) {
    _levelSceneObserver.Notify(&::LevelSceneObserver::RegisterHintButton, action);
}

// An object is listed once per call, so one added under two keys stands twice in `allObjects`.
void LevelView::AddObjects(const std::string& key, SceneObject& object) {
    objects[key].emplace_back(object);
    allObjects.emplace_back(object);
    Log::Info("Level view add object: key = {} - name = {}", key, object.Name());
}

bool LevelView::RemoveObjects(std::string_view key, const SceneObject& object) {
    const auto group = objects.find(key);
    // The order keeps both lists in step: `allObjects` is touched only once the object was found
    // under the key, and then loses one occurrence, so an object listed under two keys stays in it
    // until both are removed.
    return group != objects.end() && RemoveFirst(group->second, object) && RemoveFirst(allObjects, object);
}

const LevelView::Objects& LevelView::GetObjects(std::string_view key) const {
    // An unknown key gets this shared empty list, so that a reference can be returned without
    // adding the key to the map.
    static const Objects none;
    const auto group = objects.find(key);
    return group == objects.end() ? none : group->second;
}

LevelView::Objects LevelView::GetTouchedObjects(const Collider& collider) const {
    const Bounds bounds = collider.GetBounds();
    return OthersWhere(allObjects, collider.Owner(), [&](Vector3 position) { return bounds.Contains(position); });
}

LevelView::Objects LevelView::GetTouchedObjects(std::string_view key, const Collider& collider) const {
    const Bounds bounds = collider.GetBounds();
    // Building a `Rect` from the bounds drops z, so objects at another depth count as touched
    // here.
    const Rect area{bounds.min, bounds.max};
    return OthersWhere(GetObjects(key), collider.Owner(), [&](Vector2 position) { return area.Contains(position); });
}

LevelView::Objects LevelView::GetNearObjects(const SceneObject& target, float maxDistance) const {
    const Vector2 center = target.Position();
    return OthersWhere(allObjects, target,
                       [&](Vector2 position) { return glm::distance(position, center) <= maxDistance; });
}

void LevelView::RegisterActionRealTime(Component& owner, const std::string& id, std::function<void(float)> action) {
    // The id decides, not the owner: the first action with an id keeps it until it is unregistered
    // or its owner is gone. The entry of a destroyed owner is dropped in `OnUpdate`, so during a
    // pause its id stays taken.
    if (std::ranges::find(_actionsRealtime, id, &RealtimeAction::id) != _actionsRealtime.end()) {
        Log::Info("Doing register action realtime with id {}, but it's added before!", id);
    } else if (action) {
        Log::Info("Register action realtime id :{}", id);
        _actionsRealtime.push_back(std::make_shared<RealtimeAction>(RealtimeAction{{owner, std::move(action)}, id}));
    }
}

void LevelView::UnregisterActionRealTime(std::string_view id) {
    if (const auto found = std::ranges::find(_actionsRealtime, id, &RealtimeAction::id);
        found != _actionsRealtime.end()) {
        Log::Info("Unregister action realtime id :{}", id);
        _actionsRealtime.erase(found);
    }
}

void LevelView::AddCheckResult(Component& owner, CheckResult check) {
    if (std::ranges::none_of(_checkResults, [&](const auto& known) { return known.owner == &owner; })) {
        _checkResults.push_back({owner, std::move(check)});
    }
}

void LevelView::AddListener(EResult result, Component& owner, std::function<void()> action) {
    // Unlike checks, listeners are not limited to one per owner; `RemoveListener` drops all that
    // the owner has for that result.
    _listeners[result].push_back({owner, std::move(action)});
}

void LevelView::RemoveListener(EResult result, const Component& owner) {
    std::erase_if(_listeners[result], [&](const auto& listener) { return listener.owner == &owner; });
}

void LevelView::DispatcherListener(EResult result) {
    for (const auto& listener : std::vector(_listeners[result])) {
        // Tested just before each call, because an earlier listener may have destroyed this owner.
        if (listener.owner) {
            Log::Guard(listener.call);
        }
    }
}

// Every check is asked, even after one has failed. Completed and NotSet together mean wait for the
// next poll; Completed, NotSet and Failed together mean the level has failed. With no checks at
// all nothing is undecided, so the level is completed.
void LevelView::AutoCheck() {
    if (Settings::isPaused || !_levelLoaded) {
        return;
    }
    bool failed = false;
    bool undecided = false;
    for (const auto& check : std::vector(_checkResults)) {
        // A check whose owner was destroyed counts as completed, so it cannot hold up the win.
        const EResult answer = check.owner ? check.call() : EResult::LevelCompleted;
        failed |= answer == EResult::LevelFailed;
        undecided |= answer == EResult::NotSet;
    }
    if (undecided && !failed) {
        return;
    }
    Log::Write(LogLevel::Info, failed ? "LEVEL FAILED" : "LEVEL COMPLETED");
    // Stopped before the listeners run, so that the timer does not announce a second outcome.
    CancelCalls(Poll);
    DispatcherListener(failed ? EResult::LevelFailed : EResult::LevelCompleted);
}
