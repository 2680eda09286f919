/*
 * Drives a progress bar from amounts set directly and from a timed count that advances in the
 * level's real-time action. Both paths end in `SetAmount`, which shows a hidden bar below full and
 * shrinks it away at full. A fill of exactly 1 doubles as the mark of a bar on its way out, and
 * `Deactivate` clears that mark by emptying the image.
 */
#include "Assets/Scripts/Level/Status/ProcessBarStatus.h"

#include <algorithm>

#include "Assets/Scripts/Level/Common/TransformComponent.h"
#include "Assets/Scripts/Level/Common/TweenComponent.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Engine/Core/Log.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

void ProcessBarStatus::Describe(TypeBuilder<ProcessBarStatus>& type) {
    type.Base<Component, IProcessBarStatus>()
        .Field("_slicedFilledImage", &ProcessBarStatus::_slicedFilledImage)
        .Field("_processText", &ProcessBarStatus::_processText);
}

void ProcessBarStatus::OnCreated() {
    LevelView::Current().RegisterActionRealTime(*this, [this](float delta) { Step(delta); });
    // Cached before anything shrinks the bar, since a finished shrink leaves the scale at 0 and
    // `Activate` restores it from here.
    _cachedLocalScale = Owner().LocalScale();
    Deactivate();
}

void ProcessBarStatus::Step(float delta) {
    if (_timeCounterRunning) {
        _counter += delta;
        _timeCounterRunning = _counter < _timeTarget;
        // The last step passes a plain 1, so the bar ends exactly full, and a target of 0 seconds
        // never gets as far as the division. With a target of 4, a counter of 1 gives 0.25, shown
        // as "25.00%".
        SetAmount(_timeCounterRunning ? _counter / _timeTarget : 1);
    }
}

void ProcessBarStatus::SetAmount(float value) {
    if (_slicedFilledImage->FillAmount() == 1) {
        return;
    }
    const float fill = std::clamp(value, 0.0f, 1.0f);
    _slicedFilledImage->SetFillAmount(fill);
    _processText->SetText(fmt::format("{0:.2f}%", fill * 100));
    if (fill == 1) {
        TweenComponent& tweens = TweenComponent::Of(Owner());
        tweens.CompleteAndKill();
        tweens.SetTween(
            Tweens::Scale(Owner(), 0.0f, Settings::DurationHideProcessBar).OnComplete([this] { Deactivate(); }));
    } else if (!Owner().IsActive()) {
        Activate();
    }
}

void ProcessBarStatus::RegisterTimeCounter(float time, std::string caller) {
    if (_timeCounterRunning) {
        Log::Error("{} is calling time counter event, but {} is in using time counter event!!!", caller,
                   _callerTimeCounterEvent);
        return;
    }
    _callerTimeCounterEvent = std::move(caller);
    _timeTarget = time;
    _timeCounterRunning = true;
    _counter = 0;
}

void ProcessBarStatus::Activate() {
    TweenComponent::Of(Owner()).CompleteAndKill();  // First, because the end of a shrink hides the bar.
    Owner().SetActive(true);
    TransformComponent::Of(Owner()).SetLocalScale(_cachedLocalScale, Owner().Name());
}

void ProcessBarStatus::Deactivate() {
    Owner().SetActive(false);
    _slicedFilledImage->SetFillAmount(0);
}
