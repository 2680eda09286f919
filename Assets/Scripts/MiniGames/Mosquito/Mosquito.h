#pragma once

#include "Assets/Scripts/Level/Entities/BaseEntity.h"

namespace GameKill {

/// Dies when pressed, after dodging up to two presses. Each dodge takes it one unit along both axes, so give it room.
class Mosquito final : public BaseEntity {
public:
    static void Describe(Engine::TypeBuilder<Mosquito>& type);

    void OnPressed() override;

private:
    void OnFirstFrame() override;

    Audio miss = Audio::GioVut;
    int _missCount = 0;  ///< Dodges left.
};

}  // namespace GameKill
