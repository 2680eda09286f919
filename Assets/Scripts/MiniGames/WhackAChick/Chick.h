#pragma once

#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Engine/Render/CameraController.h"

namespace GameDapGa {

/// Is caught by a press, and then stays up in its hole. A `DOBlendableLocalMoveBy` beside it does the rising.
class Chick final : public BaseEntity {
public:
    static void Describe(Engine::TypeBuilder<Chick>& type);

    /// Puts it at the bottom of the hole that has this local position.
    void HideIn(Engine::Vector3 holePosition);

    void OnPressed() override;
    bool Kill() override;

private:
    std::shared_ptr<Engine::ShakePreset> shakePreset;

    Engine::Vector3 originLocalPosition{0};  ///< Local units.
};

}  // namespace GameDapGa
