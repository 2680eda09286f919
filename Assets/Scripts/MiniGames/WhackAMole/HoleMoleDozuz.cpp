/*
 * Gives both masks of a hole the same sorting range and keeps its lower end for placing a
 * creature.
 */
#include "Assets/Scripts/MiniGames/WhackAMole/HoleMoleDozuz.h"

using namespace Engine;

void HoleMoleDozuz::Describe(TypeBuilder<HoleMoleDozuz>& type) {
    type.Base<Component>()
        .Field("_frontHole", &HoleMoleDozuz::_frontHole)
        .Field("_backHole", &HoleMoleDozuz::_backHole)
        .Field("_spriteMaskTop", &HoleMoleDozuz::_spriteMaskTop)
        .Field("_spriteMaskBelow", &HoleMoleDozuz::_spriteMaskBelow);
}

// An index of 20 and a delta of 10 give masks from 20 to 30, and a creature shown here goes at 21.
void HoleMoleDozuz::SetOrderLayer(int index, int delta) {
    _backSortLayer = index;
    for (const Ref<SpriteMask>& mask : {_spriteMaskTop, _spriteMaskBelow}) {
        mask->SetFrontSortingOrder(index + delta);
        mask->SetBackSortingOrder(index);
    }
}
