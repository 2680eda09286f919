#pragma once

#include <functional>
#include <memory>

#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Tween.h"

namespace GameCard::Entity {

/// A card of the memory game, with a sprite renderer and a collider. Cards of one type match. The level's
/// `CardGameController` must be created before it.
class Card final : public BaseEntity {
public:
    static void Describe(Engine::TypeBuilder<Card>& type);

    /// Its type becomes the picture's name.
    void SetFace(std::shared_ptr<Engine::Sprite> face);

    /// Whether it is in play and face down.
    bool CardReady() const { return ready && !_state; }

    /// Turns it over. The callback comes a moment after the other side is seen.
    void ChangeState(std::function<void()> onTurned = {});

    /// Shows its face for that many seconds, and leaves it face down. It cannot be pressed meanwhile.
    void ShowHint(float durationShowHint);

    void OnPressed() override;

    /// It stays ready during the half second of its farewell.
    bool Kill() override;

private:
    void OnCreated() override;
    void UpdateSprite(std::function<void()> onTurned);
    void HideHint(float durationShowHint);
    Engine::Sequence Flip(std::shared_ptr<Engine::Sprite> side, float delay = 0);
    void SetPressable(bool pressable);

    std::shared_ptr<Engine::Sprite> activeSprite;    ///< The face.
    std::shared_ptr<Engine::Sprite> deActiveSprite;  ///< The back.

    Engine::Tween _seq;   ///< The running flip.
    bool _state = false;  ///< Face up.
};

}  // namespace GameCard::Entity
