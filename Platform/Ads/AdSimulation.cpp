/*
 * Plays an ad network out of a queue of actions sorted by the unscaled time they are due. `Start`,
 * `Load` and `Play` turn the script into `After` calls, and `OnPhase` runs what is due in the
 * input phase, so answers come after the asking call has returned. `SimulatedBanner` keeps itself
 * refreshing through the same queue.
 */
#include "Platform/Ads/AdSimulation.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"

using namespace Engine;

namespace Platform {

AdSimulation::AdSimulation(std::string_view journalName)
    : _journalPath(Application::Current().DataPath() / journalName),
      _journal(Application::Current().Folder(), std::string(journalName)) {}

void AdSimulation::After(float seconds, std::function<void()> action) {
    // A multimap keeps actions due at the same time in the order they were added, which `Play`
    // relies on.
    _pending.emplace(Time::UnscaledNow() + std::max(seconds, 0.0f), std::move(action));
}

void AdSimulation::Start(std::function<void(bool)> callback) {
    // The outcome is bound now, so later changes to the script do not alter it.
    After(script.startDelay, std::bind_front(std::move(callback), script.startSucceeds));
}

void AdSimulation::Load(std::function<void(const std::optional<std::string>&)> callback) {
    After(script.loadDelay, std::bind_front(std::move(callback), script.loadError));
}

void AdSimulation::Play(bool isReady, Show show) {
    if (!isReady || script.showError) {
        After(0, std::bind_front(std::move(show.onFailed), script.showError.value_or("The ad is not ready")));
        return;
    }
    After(0, std::move(show.onOpened));
    if (show.onRewarded && script.rewardTime) {
        // With a duration of 1 and a reward time of -0.1, the reward comes at 0.9 and the close at
        // 1.
        After(script.showDuration + *script.rewardTime, std::move(show.onRewarded));
    }
    After(script.showDuration, std::move(show.onClosed));
}

void AdSimulation::OnPhase(FramePhase phase) {
    // What is asked for in a callback is due now at the earliest, and so waits for the next frame.
    while (phase == FramePhase::Input && !_pending.empty() && _pending.begin()->first < Time::UnscaledNow()) {
        // Taken out before it runs, so the action may itself add to the queue.
        Log::Guard(_pending.extract(_pending.begin()).mapped());
    }
}

template <class Action>
auto SimulatedBanner::WhileCurrent(Action action) {
    // Needs a banner owned by a `shared_ptr`; otherwise the weak pointer is empty and the action
    // is skipped.
    return [weak = weak_from_this(), request = _request, action](const auto&... arguments) {
        if (const auto self = weak.lock(); self && self->_request == request) {
            std::invoke(action, *self, arguments...);
        }
    };
}

void SimulatedBanner::Load() {
    ++_request;
    _simulation.Load(WhileCurrent(&SimulatedBanner::OnLoad));
}

void SimulatedBanner::SetVisible(bool visible) {
    _visible = visible;
    _simulation.After(0, WhileCurrent(&SimulatedBanner::CountImpression));
}

void SimulatedBanner::OnLoad(const std::optional<std::string>& error) {
    // A failed refresh keeps an earlier ad that is still unseen.
    _holdsUnseenAd = _holdsUnseenAd || !error;
    _simulation.After(0, WhileCurrent(&SimulatedBanner::CountImpression));
    _simulation.After(_simulation.script.refreshInterval, WhileCurrent(&SimulatedBanner::Load));
    _callbacks.onLoad(error);
}

void SimulatedBanner::CountImpression() {
    // While hidden, the exchange is not reached, so the ad waits for `SetVisible`.
    if (_visible && std::exchange(_holdsUnseenAd, false)) {
        _callbacks.onImpression();
    }
}

}  // namespace Platform
