#pragma once

#include <memory>
#include <utility>

#include "Engine/Render/SpriteRenderer.h"

namespace Zorvane {

/// The root of a launcher icon's template. The icon is what lies within one unit of it; the template gives the
/// renderer a size, so that a picture of any resolution fills the same place.
class AppIconView : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AppIconView>& type) {
        type.Base<Component>().Field("_iconRenderer", &AppIconView::_iconRenderer);
    }

    void SetIcon(std::shared_ptr<Engine::Sprite> sprite) { _iconRenderer->SetSprite(std::move(sprite)); }

private:
    Engine::Ref<Engine::SpriteRenderer> _iconRenderer;
};

}  // namespace Zorvane
