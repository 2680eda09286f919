/*
 * Passes a component's requests on to shared services: state changes, skipped hooks and
 * destruction go to World, delayed actions to TimedCalls. Two flags save needless work: _created
 * holds back hooks on a component that has not been created, and _hasTimedCalls avoids lookups for
 * one that never added a call.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/System.h"
#include "Engine/Core/TimedCalls.h"
#include "Engine/Scene/World.h"

namespace Engine {

void Component::Describe(TypeBuilder<Component>& type) {
    type.Field("enabled", &Component::_enabled);
}

void Component::SetEnabled(bool enabled) {
    // The exchange stores the new value first, so the hooks see it; setting the same value again
    // runs none.
    if (std::exchange(_enabled, enabled) != enabled && _created) {
        World::RunStateHooks({this});
    }
}

void Component::OnFixedUpdate() {
    Shared<World>().SkipHook(*this, World::FrameHook::FixedUpdate);
}

void Component::OnUpdate() {
    Shared<World>().SkipHook(*this, World::FrameHook::Update);
}

void Component::OnLateUpdate() {
    Shared<World>().SkipHook(*this, World::FrameHook::LateUpdate);
}

void Component::Destroy() {
    Shared<World>().DestroyLater(*this);
}

void Component::CallLater(float delay, std::function<void()> action, std::string_view key) {
    if (!IsDestroyed()) {
        // No method here clears this, so it means that a call was once added, not that one is
        // pending.
        _hasTimedCalls = true;
        Shared<TimedCalls>().Add({this, std::string(key), delay, std::nullopt, std::move(action)});
    }
}

void Component::CallRepeating(float delay, float interval, std::function<void()> action, std::string_view key) {
    if (!IsDestroyed()) {
        _hasTimedCalls = true;
        Shared<TimedCalls>().Add({this, std::string(key), delay, interval, std::move(action)});
    }
}

void Component::CancelCalls(std::string_view key) {
    if (_hasTimedCalls) {
        Shared<TimedCalls>().Cancel(*this, key);
    }
}

bool Component::HasPendingCall(std::string_view key) const {
    return _hasTimedCalls && Shared<TimedCalls>().IsPending(*this, key);
}

Task<> Component::Wait(float seconds, std::string_view key) {
    TaskSource<> source;
    // On a destroyed component CallLater drops this action, so the task is never completed.
    CallLater(seconds, [source] { source.TrySetResult(); }, key);
    return source.GetTask();
}

void Component::NotifyParentChanged() {
    if (_created) {
        Log::Guard([this] { OnParentChanged(); });
    }
}

}  // namespace Engine
