/*
 * Keeps the members in an unordered list, and in each sortable its own index, so that removal
 * needs no search.
 */
#include "Engine/Render/Stage.h"

namespace Engine {

void Stage::Add(Sortable& sortable) {
    if (sortable._serial == 0) {
        sortable._serial = ++_lastSerial;
    }
    sortable._stageIndex = static_cast<int>(_members.size());
    _members.push_back({&sortable, dynamic_cast<const Renderer*>(&sortable), sortable._serial});
}

void Stage::Remove(Sortable& sortable) {
    const int index = sortable._stageIndex;
    _members.at(index) = _members.back();
    _members[index].sortable->_stageIndex = index;
    _members.pop_back();
    // Must come last: when the removed member is itself the last one, the step above writes its
    // index again.
    sortable._stageIndex = -1;
}

}  // namespace Engine
