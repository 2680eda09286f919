#pragma once

#include <vector>

#include "Assets/Scripts/Level/Cleaning/ClearTool.h"
#include "Engine/Surface/ScratchCard.h"

/// A tool that scratches cards, or rubs their cover back on, a group at a time; `_radius` scales the cards' brush. It
/// also works without a manager, but then stays with its first group.
class TouchAndScratch final : public ClearTool {
public:
    struct ListScratchCard {
        static void Describe(Engine::TypeBuilder<ListScratchCard>& type);

        std::vector<Engine::Ref<Engine::ScratchCard>> scratchCards;
        EntityList baseEntitiesKill;  ///< Killed when the group is complete.
        Objects hideWhenActiveSceneObject;
    };

    static void Describe(Engine::TypeBuilder<TouchAndScratch>& type);

    /// Gives the current group its brush scale, and undoes all work on it.
    void Init();
    /// Whether the current group is near enough to done, in which case the rest is done at once.
    bool CompletedScratch();

    void Activate() override;

private:
    void OnFirstFrame() override;
    void TouchDown(Engine::Vector3 position) override;
    void TouchDrag(Engine::Vector3 position) override;
    void TouchUp(Engine::Vector3 position) override;
    void UpdateProcessBar() override;

    // These two are about the current group, which must exist.
    Progress GroupProgress() const;
    void SetGroupDone(bool done) const;

    Engine::ScratchMode _scratchMode = Engine::ScratchMode::Erase;
    float _deviationCompleted = 0.01f;  ///< A share of each card that may be left, 0 to 1.
    bool _setDefaultWhenStart = true;
    std::vector<ListScratchCard> _listScratchCards;  ///< The first is the current group.
    bool _firstTime = true;                          ///< The first drag step that counts runs `Init`.
};
