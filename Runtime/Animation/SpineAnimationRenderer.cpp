/*
 * Plays skeleton animations by id and handles skins, mirroring and the pace of updates. An id
 * leads to a row, whose config gives the track and loop flag and whose name picks the animation.
 * Skins and the interval are kept in fields until `OnCreated` applies them; later changes take
 * effect at once.
 */
#include "Runtime/Animation/SpineAnimationRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Runtime/Animation/SpineAnimationUpdater.h"

using namespace Engine;

namespace Zorvane {
namespace {

template <class Named>
std::vector<std::string> NamesOf(const std::vector<Named>& list) {
    std::vector<std::string> names(list.size());
    std::ranges::transform(list, names.begin(), &Named::name);
    return names;
}

}  // namespace

void SpineAnimationRenderer::Config::Describe(TypeBuilder<Config>& type) {
    type.Field("config", &Config::config).Field("animation", &Config::animation).Validate(&Config::Validate);
}

void SpineAnimationRenderer::Config::Validate() const {
    // `FindConfig` reads the id through this pointer for each row it passes, so one empty row
    // would break every lookup that reaches it.
    if (!config) {
        throw std::invalid_argument("An animation needs a config");
    }
}

void SpineAnimationRenderer::Describe(TypeBuilder<SpineAnimationRenderer>& type) {
    type.Base<Component, IAnimationRenderer, IAnimationUpdater>()
        .Field("_animation", &SpineAnimationRenderer::_animation)
        .Field("_isReversedX", &SpineAnimationRenderer::_isReversedX)
        .Field("_skin", &SpineAnimationRenderer::_skin)
        .Field("_skins", &SpineAnimationRenderer::_skins)
        .Field("_configs", &SpineAnimationRenderer::_configs);
}

void SpineAnimationRenderer::OnCreated() {
    // On failure the list is emptied, so that `Skins` does not report skins that were never put
    // on.
    if (!ApplySkins()) {
        _skins.clear();
    }
    _updater = std::make_unique<SpineAnimationUpdater>(_animation);
    if (_interval) {
        _updater->SetUpdateInterval(*_interval);
    }
    // Set last, because `SetUpdateInterval` and `ProcessUpdate` use `_updater` unchecked once this
    // is true.
    _initialized = true;
}

void SpineAnimationRenderer::SetSkinName(std::string name) {
    // `ApplySkins` moves the name out of `_skin`, so after creation the same name set again is
    // applied again, while an empty one does nothing.
    if (std::exchange(_skin, name) != name && _initialized) {
        ApplySkins();
    }
}

void SpineAnimationRenderer::SetSkins(std::vector<std::string> names) {
    _skin.clear();  // Or a template's single skin would win over this later choice.
    if (std::exchange(_skins, names) != names && _initialized) {
        ApplySkins();
    }
}

bool SpineAnimationRenderer::ApplySkins() {
    // A single skin replaces the list: `_skin` "red" with `_skins` {"a", "b"} leaves `_skins`
    // {"red"} and `_skin` empty.
    if (!_skin.empty()) {
        _skins = {std::exchange(_skin, {})};
    }
    if (!_animation || _skins.empty()) {
        return false;
    }
    Skeleton& skeleton = _animation->GetSkeleton();
    Engine::Skin mixed{"_mixed-skin"};
    for (const std::string& name : _skins) {
        const Engine::Skin* skin = skeleton.Data().FindSkin(name);
        if (!skin) {
            // Only the local mix has been touched so far, so the skeleton keeps its former look.
            return false;
        }
        mixed.AddSkin(*skin);
    }
    skeleton.SetSkin(std::move(mixed));
    // Slots hold on to their old attachments until they are reset; the update by zero seconds then
    // shows the new look without moving the animation on.
    skeleton.SetSlotsToSetupPose();
    _animation->Update(0);
    return true;
}

std::vector<std::string> SpineAnimationRenderer::AvailableSkins() const {
    // Both lists of names are empty while the skeleton or its data is missing.
    return _animation && _animation->Data() ? NamesOf(_animation->Data()->Skins()) : std::vector<std::string>();
}

std::vector<std::string> SpineAnimationRenderer::AvailableAnimations() const {
    return _animation && _animation->Data() ? NamesOf(_animation->Data()->Animations()) : std::vector<std::string>();
}

void SpineAnimationRenderer::SetVisible(bool visible) {
    _animation->GetRenderer().SetEnabled(visible);
}

void SpineAnimationRenderer::SetDirection(std::optional<MoveDirection> direction) {
    // Up, down and no direction leave the figure facing as it did.
    if (direction == MoveDirection::Left || direction == MoveDirection::Right) {
        Skeleton& skeleton = _animation->GetSkeleton();
        // Artwork that faces right is mirrored for left only, artwork that faces left for right
        // only. Taking the absolute scale keeps the size and stops flips from adding up: -0.5
        // becomes 0.5 when no mirroring is due.
        const bool mirrored = (direction == MoveDirection::Left) != _isReversedX;
        skeleton.SetScaleX(std::abs(skeleton.ScaleX()) * (mirrored ? -1.0f : 1.0f));
    }
}

bool SpineAnimationRenderer::PlayAnimation(const std::string& id, std::function<void()> callback) {
    const Config* row = FindConfig(id);
    if (!row) {
        return false;
    }
    // Shared, so that all copies of the listener empty the same callback.
    const auto pending = std::make_shared<std::function<void()>>(std::move(callback));
    _animation->State().SetAnimation(row->config->Track(), row->animation, row->config->IsLoop(),
                                     [pending](TrackEvent) {
                                         // Emptied before the call, so a later event, such as the
                                         // next end of a loop, finds nothing to report. A null
                                         // callback fails the same test.
                                         if (const auto report = std::exchange(*pending, nullptr)) {
                                             report();
                                         }
                                     });
    ShowPoseIfManual();
    return true;
}

bool SpineAnimationRenderer::ClearAnimation(const std::string& id) {
    const Config* row = FindConfig(id);
    if (!row) {
        return false;
    }
    _animation->State().ClearTrack(row->config->Track());
    // Clearing a track leaves the bones where the animation last put them, so the pose has to be
    // reset as well.
    _animation->GetSkeleton().SetToSetupPose();
    ShowPoseIfManual();
    return true;
}

void SpineAnimationRenderer::SetUpdateInterval(float interval) {
    // Kept after creation too, since `ShowPoseIfManual` takes a set interval as the sign of
    // stepping by hand.
    _interval = interval;
    if (_initialized) {
        _updater->SetUpdateInterval(interval);
    }
}

void SpineAnimationRenderer::ProcessUpdate(float delta) {
    // Time that passes before creation is dropped, not saved up.
    if (_initialized) {
        _updater->ProcessUpdate(delta);
    }
}

const SpineAnimationRenderer::Config* SpineAnimationRenderer::FindConfig(const std::string& id) const {
    // The first row with the id wins. The pointer leads into `_configs` and holds only while that
    // list is unchanged.
    const auto found = std::ranges::find(_configs, id, [](const Config& row) { return row.config->Id(); });
    return found == _configs.end() ? nullptr : &*found;
}

void SpineAnimationRenderer::ShowPoseIfManual() {
    // When stepped by hand, a changed pose would otherwise stay unseen until `ProcessUpdate`
    // completes the next interval.
    if (_interval) {
        _animation->Update(0);
    }
}

}  // namespace Zorvane
