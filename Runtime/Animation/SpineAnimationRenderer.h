#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Runtime/Animation/IAnimationRenderer.h"
#include "Runtime/Animation/ScriptableSpineAnimationConfig.h"

namespace Zorvane {

/// Drives one skeleton. Skins and an interval that are set before its creation are applied then.
class SpineAnimationRenderer : public Engine::Component, public IAnimationRenderer {
public:
    /// Ties an animation id to an animation of this skeleton.
    struct Config {
        static void Describe(Engine::TypeBuilder<Config>& type);
        void Validate() const;

        std::shared_ptr<ScriptableSpineAnimationConfig> config;
        std::string animation;
    };

    static void Describe(Engine::TypeBuilder<SpineAnimationRenderer>& type);

    /// A single skin, which moves into `Skins` when it is applied. (`SetSkin` is the interface's, for ids.)
    const std::string& Skin() const { return _skin; }
    void SetSkinName(std::string name);

    /// The skins to combine, later ones over earlier ones. When the skeleton lacks one, none is applied.
    const std::vector<std::string>& Skins() const { return _skins; }
    void SetSkins(std::vector<std::string> names);

    std::vector<std::string> AvailableSkins() const;
    std::vector<std::string> AvailableAnimations() const;

    void SetVisible(bool visible) override;
    /// It knows no skin ids.
    bool SetSkin(const std::string&) override { return false; }
    void SetDirection(std::optional<MoveDirection> direction) override;
    bool PlayAnimation(const std::string& id, std::function<void()> callback) override;
    bool ClearAnimation(const std::string& id) override;
    void SetUpdateInterval(float interval) override;
    void ProcessUpdate(float delta) override;

protected:
    void OnCreated() override;

private:
    bool ApplySkins();
    const Config* FindConfig(const std::string& id) const;
    void ShowPoseIfManual();

    Engine::Ref<Engine::SkeletonAnimation> _animation;
    bool _isReversedX = false;  ///< The artwork faces left.
    std::string _skin;
    std::vector<std::string> _skins;
    std::vector<Config> _configs;
    bool _initialized = false;
    std::unique_ptr<IAnimationUpdater> _updater;
    std::optional<float> _interval;
};

}  // namespace Zorvane
