/*
 * Runs component hooks and carries out scene loads and destruction at set points of the frame.
 * Requests to load or destroy are queued, so a hook can make them while objects are being walked.
 * Switch changes go through RunStateHooks to SetRunning, which keeps the list that the per-frame
 * passes walk by index. A component's index into that list doubles as its enabled mark, with -1
 * for disabled, so both must change together.
 */
#include "Engine/Scene/World.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/System.h"

namespace Engine {
namespace {

/// Logs what a hook throws, with the component it came from.
template <class Hook>
void RunHook(Component& component, Hook hook) {
    // An exception ends here, so one failing hook does not keep later components from getting
    // theirs.
    try {
        std::invoke(hook, component);
    } catch (...) {
        Log::Write(LogLevel::Exception, fmt::format("{} ({} on \"{}\")", Log::MessageOf(std::current_exception()),
                                                    component.GetType().Name(), component.Owner().Name()));
    }
}

}  // namespace

std::string World::ScenePath(std::string_view name) {
    return fmt::format("Scenes/{}.json", name);
}

std::vector<SceneObject*> World::Roots() const {
    return SceneObject::Matching<SceneObject>(_roots);
}

Task<> World::RequestScene(std::string name) {
    return _sceneRequests.emplace_back(SceneRequest{std::move(name)}).loaded.GetTask();
}

void World::DestroyLater(SceneObject& object) {
    _doomedObjects.emplace_back(object);
}

void World::DestroyLater(Component& component) {
    _doomedComponents.emplace_back(component);
}

void World::RunStateHooks(const std::vector<Component*>& components) {
    // Any hook may flip switches again, so each component's state is looked at only when its turn comes.
    for (Component* component : components) {
        // The mark is set before the hook runs, so a hook that flips switches and comes back here
        // cannot create the component twice.
        if (!component->_created && !component->_ending && component->Owner().IsActive()) {
            component->_created = true;
            RunHook(*component, &Component::OnCreated);
        }
    }
    // A second pass, so that creation hooks across the list come before the enable hooks given
    // here.
    for (Component* component : components) {
        const bool running = component->_created && !component->_ending && component->IsActiveAndEnabled();
        if (running != (component->_runningIndex >= 0)) {
            Shared<World>().SetRunning(*component, running);
        }
    }
}

void World::SetRunning(Component& component, bool running) {
    if (running) {
        component._runningIndex = static_cast<int>(_running.size());
        _running.push_back({&component});
        if (!component._started) {
            _unstarted.emplace_back(component);
        }
    } else {
        // Erasing the entry would shift those behind it, under a pass that may be running and
        // against their stored indexes. With a, b, c, disabling b leaves a, null, c, and c stays
        // at 2.
        _running[std::exchange(component._runningIndex, -1)] = {nullptr};
        _runningHasGaps = true;
    }
    RunHook(component, running ? &Component::OnEnabled : &Component::OnDisabled);
}

void World::LoadRequestedScene() {
    if (_sceneRequests.empty()) {
        return;
    }
    const SceneRequest request = std::move(_sceneRequests.front());
    _sceneRequests.pop_front();
    try {
        ReplaceScene(request.name);
    } catch (...) {
        request.loaded.TrySetException(std::current_exception());
    }
    request.loaded.TrySetResult();
}

void World::ReplaceScene(const std::string& name) {
    Resources::StartNoting();  // What the scene asks for tells what it may show.
    // Loaded before anything is destroyed, so a failure here leaves the old scene standing.
    const SceneObject& source = Resources::LoadTemplate(ScenePath(name));
    for (const auto& root : _roots) {
        if (!root->_keptAcrossScenes) {
            DestroyLater(*root);
        }
    }
    DestroyPending();

    _sceneName = name;
    ++_scenesLoaded;
    const auto scene = source.Clone();
    std::vector<Component*> components;
    // The template's root is just a container: its children become roots of the scene. Hooks wait
    // until the whole scene is attached, so they can find objects that come later in it.
    for (const auto& object : SceneObject::DetachAll(scene->Children())) {
        SceneObject::Attach(object, nullptr).SpreadActive(components);
    }
    RunStateHooks(components);
}

void World::StartNewComponents() {
    while (!_unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
            // A component disabled before its turn drops out unstarted, and SetRunning queues it
            // again on enabling. One queued twice still starts once.
            if (component && component->_runningIndex >= 0 && !std::exchange(component->_started, true)) {
                RunHook(*component, &Component::OnFirstFrame);
            }
        }
    }
}

void World::FixedUpdate() {
    CallRunning(&Component::OnFixedUpdate, FrameHook::FixedUpdate);
}

void World::Update() {
    CallRunning(&Component::OnUpdate, FrameHook::Update);
}

void World::LateUpdate() {
    CallRunning(&Component::OnLateUpdate, FrameHook::LateUpdate);
}

void World::CallRunning(void (Component::*hook)(), FrameHook bit) {
    StartNewComponents();
    // Components enabled on the way are appended, and wait for the next pass.
    for (std::size_t index = 0, count = _running.size(); index < count; ++index) {
        // The entry is not touched after the hook, which may enable components and so move the
        // vector's storage.
        if (const Running& running = _running[index];
            running.component && (running.skippedHooks & static_cast<std::uint8_t>(bit)) == 0) {
            RunHook(*running.component, hook);
        }
    }
}

void World::SkipHook(const Component& component, FrameHook hook) {
    if (component._runningIndex >= 0) {
        // The bits sit in the list entry and go with it on disabling. Skipping Update (2) and
        // LateUpdate (4) gives 6, which leaves FixedUpdate (1) to be called.
        _running.at(component._runningIndex).skippedHooks |= static_cast<std::uint8_t>(hook);
    }
}

void World::NotifyPause(bool paused) {
    for (std::size_t index = 0, count = _running.size(); index < count; ++index) {
        if (Component* component = _running[index].component) {
            RunHook(*component, [paused](Component& self) { self.OnApplicationPause(paused); });
        }
    }
}

void World::DestroyPending() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        DestroyTogether(std::exchange(_doomedObjects, {}), std::exchange(_doomedComponents, {}));
    }
    CompactRunning();
}

void World::DestroyAll() {
    _sceneRequests.clear();
    // Destroy hooks may create new roots, hence the loop. Objects kept across scenes go too.
    while (!_roots.empty()) {
        _doomedObjects.assign(_roots.begin(), _roots.end());
        DestroyPending();
    }
}

void World::DestroyTogether(const std::vector<Ref<SceneObject>>& objects,
                            const std::vector<Ref<Component>>& components) {
    std::vector<std::shared_ptr<Component>> ending;
    const auto take = [&ending](Component& component) {
        // Taken once, even if doomed both by itself and through its object; the mark also stops
        // RunStateHooks from enabling it again. The shared pointer keeps it alive after its owner
        // lets go.
        if (!std::exchange(component._ending, true)) {
            ending.push_back(Ref(component).Lock());
        }
    };
    for (const Ref<Component>& component : components) {
        if (component) {
            take(*component);
        }
    }

    // The hooks may add to the doomed objects, and what they add goes too.
    for (std::size_t done = 0;;) {
        for (const Ref<SceneObject>& object : objects) {
            for (Component* component : object ? object->AllComponents(true) : std::vector<Component*>()) {
                take(*component);
            }
        }
        // The objects are rescanned after each round of hooks. If a hook adds a fourth component
        // to an object that had three, the next round handles index 3 alone, and a scan that finds
        // nothing new ends the loop.
        if (done == ending.size()) {
            break;
        }
        for (std::size_t index = done; index < ending.size(); ++index) {
            if (ending[index]->_runningIndex >= 0) {
                SetRunning(*ending[index], false);
            }
        }
        for (; done < ending.size(); ++done) {
            if (ending[done]->_created) {
                RunHook(*ending[done], &Component::OnDestroyed);
            }
        }
    }

    // Owners are let go after the hooks, which can thus still reach their object and its other
    // components.
    for (const auto& component : ending) {
        component->CancelCalls();
        component->MarkDestroyed();
        std::erase(std::exchange(component->_owner, nullptr)->_components, component);
    }
    std::vector<SceneObject*> doomed;
    doomed.reserve(objects.size());
    for (const Ref<SceneObject>& object : objects) {
        doomed.push_back(object ? &*object : nullptr);
    }
    for (const auto& object : SceneObject::DetachAll(doomed)) {
        object->MarkTreeDestroyed();
    }
}

void World::CompactRunning() {
    if (std::exchange(_runningHasGaps, false)) {
        // Keeps the order and renumbers: a, null, c becomes a, c, and c moves from 2 to 1. During
        // a per-frame pass this would make it miss entries.
        std::erase_if(_running, [](const Running& running) { return !running.component; });
        for (int index = 0; const Running& running : _running) {
            running.component->_runningIndex = index++;
        }
    }
}

}  // namespace Engine
