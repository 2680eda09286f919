#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Runtime/Animation/SpineAnimationRenderer.h"

namespace Zorvane {

/// Makes the renderer that shows one skin id.
class ScriptableAnimationSkinConfig : public Engine::Asset {
public:
    struct Instance {
        Engine::Ref<IAnimationRenderer> renderer;
        std::function<void()> destroyer;
    };

    static void Describe(Engine::TypeBuilder<ScriptableAnimationSkinConfig>& type) { type.Base<Asset>(); }

    virtual const std::string& Id() const = 0;
    virtual Instance CreateInstance(Engine::SceneObject& parent) const = 0;
};

/// Copies a skeleton's template and dresses it in `_skins` or, without those, in `_skin`.
class ScriptableSpineAnimationSkinConfigImpl final : public ScriptableAnimationSkinConfig {
public:
    static void Describe(Engine::TypeBuilder<ScriptableSpineAnimationSkinConfigImpl>& type);

    const std::string& Id() const override { return _id; }
    Instance CreateInstance(Engine::SceneObject& parent) const override;

    std::vector<std::string> AvailableSkins() const;

private:
    std::string _id;
    Engine::Ref<SpineAnimationRenderer> _renderer;
    std::string _skin;
    std::vector<std::string> _skins;
};

}  // namespace Zorvane
