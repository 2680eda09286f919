/*
 * Moves an entity that touches the trigger to where _resetPos is; objects without a BaseEntity are
 * left alone.
 */
#include "Assets/Scripts/MiniGames/CandySort/ResetPosition.h"

#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Engine/Physics/Collider.h"

using namespace Engine;

namespace SortCandy {

void ResetPosition::Describe(TypeBuilder<ResetPosition>& type) {
    type.Base<Component>().Field("_resetPos", &ResetPosition::_resetPos);
}

void ResetPosition::OnTriggerContact(Collider& other) {
    if (other.GetComponent<BaseEntity>()) {
        // Read at each contact, so moving _resetPos moves the destination.
        other.Owner().SetPosition(_resetPos->Position());
    }
}

}  // namespace SortCandy
