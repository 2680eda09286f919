/*
 * Passes animation calls on to an inner renderer that is built for the current skin id and
 * replaced when the id changes. A skin set before creation is only noted, and `OnCreated` builds
 * its renderer. Without a renderer, direction calls are dropped and requests to play or clear
 * answer false.
 */
#include "Runtime/Animation/MultiAnimationSkinRenderer.h"

#include <algorithm>
#include <stdexcept>

using namespace Engine;

namespace Zorvane {

void MultiAnimationSkinRenderer::Describe(TypeBuilder<MultiAnimationSkinRenderer>& type) {
    type.Base<Component, IAnimationRenderer, IAnimationUpdater>()
        .Field("_configs", &MultiAnimationSkinRenderer::_configs)
        .Field("_skinId", &MultiAnimationSkinRenderer::_skinId)
        .Validate(&MultiAnimationSkinRenderer::Validate);
}

void MultiAnimationSkinRenderer::Validate() const {
    // `FindConfig` and `SkinIdList` dereference each entry unchecked.
    if (std::ranges::count(_configs, nullptr) > 0) {
        throw std::invalid_argument("A skin configuration is missing");
    }
    // Together with the same check in `SetSkin`, this lets `Rebuild` use the result of
    // `FindConfig` without a null test.
    if (!_skinId.empty() && !FindConfig(_skinId)) {
        throw std::invalid_argument("No configuration has the skin id \"" + _skinId + '"');
    }
}

void MultiAnimationSkinRenderer::OnCreated() {
    Rebuild();
    // From here on `SetSkin` rebuilds at once instead of leaving it to this method.
    _initialized = true;
}

std::vector<std::string> MultiAnimationSkinRenderer::SkinIdList() const {
    std::vector<std::string> ids{""};
    for (const auto& config : _configs) {
        ids.push_back(config->Id());
    }
    return ids;
}

bool MultiAnimationSkinRenderer::SetSkin(const std::string& id) {
    // Asking for the current skin again builds nothing, so its running animations go on
    // undisturbed.
    if (id == _skinId) {
        return !id.empty();
    }
    if (!id.empty() && !FindConfig(id)) {
        return false;
    }
    _skinId = id;
    if (_initialized) {
        Rebuild();
    }
    return true;
}

void MultiAnimationSkinRenderer::Rebuild() {
    // The reference and the destroyer are both emptied before the old instance is destroyed, so a
    // call that arrives meanwhile finds no renderer and cannot destroy it twice.
    _renderer = nullptr;
    if (const auto destroy = std::exchange(_destroyer, nullptr)) {
        destroy();
    }
    if (_skinId.empty()) {
        return;
    }
    auto instance = FindConfig(_skinId)->CreateInstance(Owner());
    _renderer = instance.renderer;
    _destroyer = std::move(instance.destroyer);
    // Both settings stay unset until someone calls their setter; until then a new renderer keeps
    // its own defaults.
    if (_visible) {
        _renderer->SetVisible(*_visible);
    }
    if (_updateInterval) {
        _renderer->SetUpdateInterval(*_updateInterval);
    }
}

const ScriptableAnimationSkinConfig* MultiAnimationSkinRenderer::FindConfig(const std::string& id) const {
    // Where two configurations share an id, the first in the list wins.
    const auto found = std::ranges::find(_configs, id, &ScriptableAnimationSkinConfig::Id);
    return found == _configs.end() ? nullptr : found->get();
}

void MultiAnimationSkinRenderer::SetVisible(bool visible) {
    _visible = visible;
    if (_renderer) {
        _renderer->SetVisible(visible);
    }
}

void MultiAnimationSkinRenderer::SetDirection(std::optional<MoveDirection> direction) {
    if (_renderer) {
        _renderer->SetDirection(direction);
    }
}

bool MultiAnimationSkinRenderer::PlayAnimation(const std::string& id, std::function<void()> callback) {
    // Without a renderer the callback is dropped uncalled, so a caller who waits for it must look
    // at the answer.
    return _renderer && _renderer->PlayAnimation(id, std::move(callback));
}

bool MultiAnimationSkinRenderer::ClearAnimation(const std::string& id) {
    return _renderer && _renderer->ClearAnimation(id);
}

void MultiAnimationSkinRenderer::SetUpdateInterval(float interval) {
    _updateInterval = interval;
    if (_renderer) {
        _renderer->SetUpdateInterval(interval);
    }
}

void MultiAnimationSkinRenderer::ProcessUpdate(float delta) {
    if (_renderer) {
        _renderer->ProcessUpdate(delta);
    }
}

}  // namespace Zorvane
