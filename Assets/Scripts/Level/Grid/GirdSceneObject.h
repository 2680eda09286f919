#pragma once

#include <vector>

#include "Assets/Scripts/Level/Auto/AutoComponent.h"

namespace GamePlay::Activity {

/// Fills a block of centred rows with copies of a template, and fills it again each time a group of entities is dead.
class GirdSceneObject : public Engine::Component, public IActionRealtime {
public:
    using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

    struct ListBaseEntity {
        static void Describe(Engine::TypeBuilder<ListBaseEntity>& type);

        EntityList baseEntities;
    };

    static void Describe(Engine::TypeBuilder<GirdSceneObject>& type);

    /// The present block, from the bottom left.
    const Objects& GeneratedObjects() const { return generatedObjects; }

    /// Replaces the present block.
    void GenerateGrid();
    void ClearGeneratedObjects();

protected:
    void OnFirstFrame() override;

    std::vector<int> rowList;       ///< Objects in each row, from the bottom up.
    Engine::Vector2 objectSize{0};  ///< Local units: their spacing.
    Objects generatedObjects;

private:
    void Generate(Engine::Vector2 position);
    void Step();
    void ClearIfDue();

    Engine::Ref<Engine::SceneObject> objectTemplate;
    std::vector<Engine::Ref<AutoComponent>> _autoComponents;  ///< Made to wait for the present block's entities.
    std::vector<ListBaseEntity> _generateAgainAfterEntityKill;
    EntityList _killWhenCompleted;               ///< A frame after the last new block.
    EntityList _clearGenerateAfterEntityKilled;  ///< Each in turn lets a block whose entities are dead be cleared.
    EntityList _objBaseEntities;                 ///< All that auto components have been made to wait for.
};

}  // namespace GamePlay::Activity
