#pragma once

#include <memory>

#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Engine/Render/Sprite.h"

/// Shows a share of its sprite, like tea rising in a cup, and kills its entities when that is full.
class FillSprite final : public Engine::Component {
public:
    enum class Direction { Up, Down, Left, Right };

    static void Describe(Engine::TypeBuilder<FillSprite>& type);

    /// Held to 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);

private:
    void OnCreated() override;
    void UpdateFillAmount();

    float _fillAmount = 0;                 ///< A share, 0 to 1.
    Direction _direction = Direction::Up;  ///< The way in which the share grows.
    EntityList _baseEntities;              ///< Its own when left empty.
};
