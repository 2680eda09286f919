#pragma once

#include "Assets/Scripts/Level/Entities/BaseEntity.h"

namespace Engine {
class ParticleSystem;
class WorldText;
}  // namespace Engine

/// A cooker with a power, a plus and a minus button. Turned all the way up, the pot smokes for a while and then kills
/// an entity, which a result check can watch. Its buttons take no notice of the pause flag.
class HotpotController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HotpotController>& type);

private:
    void OnFirstFrame() override { ShowTemperature(); }
    void OnUpdate() override;

    bool IsWaiting() const;
    void TogglePower();
    void IncreaseTemperature();
    void DecreaseTemperature();
    void ShowTemperature();
    Engine::Task<> SpoiledHotPot();

    int LevelToSpoil = 5;  ///< Steps of temperature.
    Engine::Ref<Engine::WorldText> textDisplay;
    Engine::Ref<BaseEntity> baseEntity;
    EntityList _waitEntities;  ///< The buttons are dead until these are.
    Engine::Ref<Engine::SceneObject> powerButton;
    Engine::Ref<Engine::SceneObject> increaseButton;
    Engine::Ref<Engine::SceneObject> decreaseButton;
    Engine::Ref<Engine::ParticleSystem> SmokeFX;

    bool isPoweredOn = false;
    int temperature = 0;  ///< Steps, 0 to `LevelToSpoil`.
    bool waitForSpoiled = false;
};
