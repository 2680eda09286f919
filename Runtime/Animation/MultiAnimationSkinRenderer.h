#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Animation/ScriptableAnimationSkinConfig.h"

namespace Zorvane {

/// Shows a skin by making a whole renderer for it, below its own object. Visibility and the update interval carry
/// over to the next skin; the direction and the animations do not.
class MultiAnimationSkinRenderer : public Engine::Component, public IAnimationRenderer {
public:
    static void Describe(Engine::TypeBuilder<MultiAnimationSkinRenderer>& type);

    /// Null while no skin is shown.
    IAnimationRenderer* Renderer() const { return _renderer.Get(); }

    /// Empty for none.
    const std::string& SkinId() const { return _skinId; }
    void SetSkinId(const std::string& id) { SetSkin(id); }

    /// What `SetSkin` accepts, the empty id first.
    std::vector<std::string> SkinIdList() const;

    void SetVisible(bool visible) override;
    /// The empty id removes the skin, and answers false when there was none.
    bool SetSkin(const std::string& id) override;
    void SetDirection(std::optional<MoveDirection> direction) override;
    bool PlayAnimation(const std::string& id, std::function<void()> callback) override;
    bool ClearAnimation(const std::string& id) override;
    void SetUpdateInterval(float interval) override;
    void ProcessUpdate(float delta) override;

protected:
    void OnCreated() override;

private:
    void Validate() const;
    const ScriptableAnimationSkinConfig* FindConfig(const std::string& id) const;
    void Rebuild();

    std::vector<std::shared_ptr<ScriptableAnimationSkinConfig>> _configs;
    Engine::Ref<IAnimationRenderer> _renderer;
    std::function<void()> _destroyer;
    bool _initialized = false;
    std::optional<bool> _visible;
    std::optional<float> _updateInterval;
    std::string _skinId;
};

}  // namespace Zorvane
