/*
 * Stores what the game sets for a banner and forwards it to the bridge. Visibility and position
 * wait until `Initialize`, which sends what was set before. Absolute positions are turned from the
 * anchor with y up into the top left corner with y down, and sent again after each load, since
 * they depend on the ad's size.
 */
#include "Runtime/Manager/Ads/Common/Internal/BaseBannerAd.h"

#include "Engine/Core/Screen.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

// An empty value never holds, so the first set always goes through.
bool Holds(const std::optional<Vector2>& stored, Vector2 value) {
    return stored && glm::distance(*stored, value) < 1e-5f;
}

/// Between y up from the screen's bottom and y down from its top, either way.
Vector2 FlipY(Vector2 point) {
    return {point.x, Screen::Current().size.y - point.y};
}

}  // namespace

BaseBannerAd::BaseBannerAd(std::shared_ptr<ILogManager> logManager, std::shared_ptr<IBannerAdBridge> bridge)
    : _logManager(std::move(logManager)), _bridge(std::move(bridge)) {}

void BaseBannerAd::SetVisible(bool visible) {
    const bool wasVisible = std::exchange(_isVisible, visible);
    UpdateVisibility();
    // The bridge is told every time, observers only of a change.
    if (visible != wasVisible) {
        Notify(&AdObserver::OnVisibilityChanged, visible);
    }
}

void BaseBannerAd::SetRelativePosition(AdPosition position) {
    // A stored absolute position forces the update even if the edge is the same, or the banner
    // would stay where it was.
    if (_position || _relativePosition != position) {
        _position.reset();
        _relativePosition = position;
        UpdatePosition();
    }
}

Vector2 BaseBannerAd::Position() const {
    return _position ? *_position : FlipY(_bridge->Position() + AnchorOffset());
}

void BaseBannerAd::SetPosition(Vector2 position) {
    if (!Holds(_position, position)) {
        _position = position;
        UpdatePosition();
    }
}

void BaseBannerAd::SetAnchor(Vector2 anchor) {
    if (!Holds(_anchor, anchor)) {
        _anchor = anchor;
        UpdatePosition();
    }
}

void BaseBannerAd::SetPlacement(std::optional<std::string> placement) {
    _placement = std::move(placement);
    if (_placement) {
        _bridge->SetPlacement(*_placement);
    }
}

void BaseBannerAd::Initialize() {
    // The callback is weak because the ad owns the bridge that keeps it. The lock must come before
    // `this` is used, and holds the ad until the handler ends.
    _bridge->Initialize([this, life = weak_from_this()](const Result<>& result) {
        if (const auto alive = life.lock()) {
            OnLoadEnded(result);
        }
    });
    // Set before the next call, which does nothing without it.
    _initialized = true;
    UpdateVisibility();
}

// Tells no observers: they hear through the callback given to the bridge, which also covers the
// network's own refreshes.
Task<bool> BaseBannerAd::Load() {
    if (!_initialized) {
        co_return false;
    }
    const Result<> result = co_await _bridge->Load();
    if (result.Failure()) {
        _logManager->Log("message=" + result.Error());
    }
    co_return result.Success();
}

void BaseBannerAd::Dispose() {
    _initialized = false;
    _bridge->Dispose();
}

// For an ad of 300 by 50 and anchor (0, 0) this is (0, 50), the bottom left corner. With a screen
// 1000 high, a corner at (100, 700) gives `Position` (100, 250), and `UpdatePosition` turns that
// back into (100, 700).
Vector2 BaseBannerAd::AnchorOffset() const {
    return Vector2(Anchor().x, 1 - Anchor().y) * Size();
}

void BaseBannerAd::OnLoadEnded(const Result<>& result) {
    if (result.Success()) {
        Notify(&AdObserver::OnLoaded);
        UpdatePosition();
    } else {
        Notify(&AdObserver::OnFailedToLoad, result.Error());
    }
}

void BaseBannerAd::UpdateVisibility() {
    if (_initialized) {
        _bridge->SetVisible(_isVisible);
        UpdatePosition();
    }
}

void BaseBannerAd::UpdatePosition() {
    if (!_initialized) {
        return;
    }
    // An absolute position that cannot be sent yet stays stored, and the next load or `SetVisible`
    // tries again.
    if (!_position) {
        _bridge->SetPosition(RelativePosition());
    } else if (IsLoaded() && _isVisible) {  // Only then is its size certain.
        _bridge->SetPosition(FlipY(*_position) - AnchorOffset());
    }
}

}  // namespace Zorvane::Internal
