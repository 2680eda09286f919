#pragma once

#include "Assets/Scripts/MiniGames/WhackAChick/Chick.h"
#include "Engine/Physics/Collider.h"

namespace GameDapGa {

/// Moves every living chick to a random free hole every two seconds. A chick's own hole does not count as free, so
/// there must be more holes than chicks. Holes and chicks share one local space.
class GameDapGa final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameDapGa>& type);

private:
    struct HoleData {
        Engine::Ref<Engine::Collider> col;  ///< Its bounds must hold a chick both lowered and risen.
        int sortingOrder = 0;               ///< A sorting order for a chick in it.
    };

    void OnFirstFrame() override;

    /// Gives each hole's masks a range of orders of their own, so that no chick shows through a neighbour's.
    void SetHoleOrders();
    void ChickUp();
    const HoleData* FindFreeHole();

    std::vector<Engine::Ref<Engine::SceneObject>> holes;
    std::vector<Engine::Ref<Chick>> chicks;
    int _deltaSortingOrder = 10;  ///< Sorting orders between one hole's masks and the next's.

    std::vector<HoleData> _holes;
};

}  // namespace GameDapGa
