/*
 * Builds a centred grid of copies of the template and gives their entities to the auto components
 * to wait for. If there are groups to watch, a registered step rebuilds the grid each time the
 * front group is dead and then drops that group. Once none is left, it kills the completion list
 * and unregisters itself. In between, each dead permit allows one clearing of a grid whose
 * entities are all dead.
 */
#include "Assets/Scripts/Level/Grid/GirdSceneObject.h"

#include <algorithm>

#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"

using namespace Engine;

namespace GamePlay::Activity {

namespace {

constexpr auto AllDead = EntityBackgroundTrigger::CheckListBaseEntityKilled;

}  // namespace

void GirdSceneObject::ListBaseEntity::Describe(TypeBuilder<ListBaseEntity>& type) {
    type.Field("baseEntities", &ListBaseEntity::baseEntities);
}

void GirdSceneObject::Describe(TypeBuilder<GirdSceneObject>& type) {
    type.Base<Component>()
        .Field("rowList", &GirdSceneObject::rowList)
        .Field("objectSize", &GirdSceneObject::objectSize)
        .Field("template", &GirdSceneObject::objectTemplate)
        .Field("generatedObjects", &GirdSceneObject::generatedObjects)
        .Field("_autoComponents", &GirdSceneObject::_autoComponents)
        .Field("_generateAgainAfterEntityKill", &GirdSceneObject::_generateAgainAfterEntityKill)
        .Field("_killWhenCompleted", &GirdSceneObject::_killWhenCompleted)
        .Field("_clearGenerateAfterEntityKilled", &GirdSceneObject::_clearGenerateAfterEntityKilled);
}

void GirdSceneObject::OnFirstFrame() {
    GenerateGrid();
    // Without groups no step is registered here, so the grid is built just once.
    if (!_generateAgainAfterEntityKill.empty()) {
        LevelView::Current().RegisterActionRealTime(*this, [this](float) { Step(); });
    }
}

void GirdSceneObject::GenerateGrid() {
    ClearGeneratedObjects();
    // Old waits are dropped before new copies are added, so the components wait for the present
    // grid only.
    for (const Ref<AutoComponent>& component : _autoComponents) {
        component->ClearWaitEntity();
    }
    for (std::size_t row = 0; row < rowList.size(); ++row) {
        const Vector2 counts(rowList[row], rowList.size());
        for (int column = 0; column < rowList[row]; ++column) {
            // Each row is centred by its own count. With rows of 3 and 2 and a size of 1, the
            // first row has x -1, 0 and 1 at y -0.5, and the second has x -0.5 and 0.5 at y 0.5.
            Generate((Vector2(column, row) + 0.5f - counts / 2.0f) * objectSize);
        }
    }
}

void GirdSceneObject::Generate(Vector2 position) {
    SceneObject& object = Instantiate(*objectTemplate, &Owner());
    object.SetLocalPosition({position, 0});
    generatedObjects.emplace_back(object);
    // A template without a `BaseEntity` still fills the grid but gives the components nothing to
    // wait for.
    if (const Ref entity = object.GetComponent<BaseEntity>()) {
        for (const Ref<AutoComponent>& component : _autoComponents) {
            component->AddWaitEntity({entity});
            _objBaseEntities.push_back(entity);
        }
    }
}

void GirdSceneObject::ClearGeneratedObjects() {
    // The member is emptied before anything is destroyed, so it never lists objects that are on
    // their way out.
    for (const Ref<SceneObject>& object : std::exchange(generatedObjects, {})) {
        if (object) {
            object->Destroy();
        }
    }
}

void GirdSceneObject::Step() {
    auto& groups = _generateAgainAfterEntityKill;
    // Tested at the start, so completion comes one step after the last rebuild and does not wait
    // for that grid to be dead.
    if (groups.empty()) {
        BaseEntity::KillReady(_killWhenCompleted);
        LevelView::Current().UnregisterActionRealTime(IdActionRealtime());
        return;
    }
    // Clearing comes first, so a rebuild in the same step fills the emptied space.
    ClearIfDue();
    // At most one group is used up per step. With two groups the grid is built three times,
    // counting the first frame.
    if (AllDead(groups.front().baseEntities)) {
        GenerateGrid();
        groups.erase(groups.begin());
    }
}

void GirdSceneObject::ClearIfDue() {
    EntityList& permits = _clearGenerateAfterEntityKilled;
    // The test for an empty permit list must precede `front()`, which is undefined on an empty
    // vector.
    if (!_objBaseEntities.empty() && AllDead(_objBaseEntities) && !permits.empty() && AllDead({permits.front()})) {
        ClearGeneratedObjects();
        // Each permit serves once, so the next clearing needs the following one to be dead.
        permits.erase(permits.begin());
    }
}

}  // namespace GamePlay::Activity
