/*
 * Scratches the cards of the front group in `_listScratchCards`, or rubs their cover back on, and
 * completes the tool's step on a release. A press sets the cards' mode; a drag works the surfaces,
 * scratches the cards, measures the group and kills its entities once it is done. The release
 * measures again, tries to complete the step and drops the group when its entities are dead, which
 * moves the next one to the front. The group helpers read that front entry, so their callers test
 * for an empty list first.
 */
#include "Assets/Scripts/Level/Cleaning/TouchAndScratch.h"

#include "Assets/Scripts/Level/Cleaning/ClearSpriteManager.h"
#include "Assets/Scripts/Level/Core/Settings.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"

using namespace Engine;
using TypeTouch = BackgroundTrigger::TypeTouch;

void TouchAndScratch::ListScratchCard::Describe(TypeBuilder<ListScratchCard>& type) {
    type.Field("scratchCards", &ListScratchCard::scratchCards)
        .Field("baseEntitiesKill", &ListScratchCard::baseEntitiesKill)
        .Field("hideWhenActiveSceneObject", &ListScratchCard::hideWhenActiveSceneObject);
}

void TouchAndScratch::Describe(TypeBuilder<TouchAndScratch>& type) {
    type.Base<ClearTool>()
        .Field("_scratchMode", &TouchAndScratch::_scratchMode)
        .Field("_deviationCompleted", &TouchAndScratch::_deviationCompleted)
        .Field("_setDefaultWhenStart", &TouchAndScratch::_setDefaultWhenStart)
        .Field("_listScratchCards", &TouchAndScratch::_listScratchCards)
        .Field("_firstTime", &TouchAndScratch::_firstTime);
}

void TouchAndScratch::OnFirstFrame() {
    ClearTool::OnFirstFrame();
    Log::Info("{}", Owner().Name());
    if (_setDefaultWhenStart) {
        Init();
    }
}

void TouchAndScratch::Init() {
    if (_listScratchCards.empty()) {
        return;
    }
    // Only the front group is prepared; the groups behind it keep their brush scale and their
    // state.
    for (const Ref<ScratchCard>& card : _listScratchCards.front().scratchCards) {
        card->SetBrushScale(_radius);
    }
    SetGroupDone(false);
}

void TouchAndScratch::Activate() {
    Owner().SetActive(true);
    if (!_listScratchCards.empty()) {
        Hide(_listScratchCards.front().hideWhenActiveSceneObject);
    }
}

void TouchAndScratch::TouchDown(Vector3 position) {
    PickUp(position);
    if (!CheckWaitEntity()) {
        return;
    }
    // Every group gets the mode, so one that moves to the front later already has it.
    for (const ListScratchCard& group : _listScratchCards) {
        for (const Ref<ScratchCard>& card : group.scratchCards) {
            card->SetMode(_scratchMode);
        }
    }
}

void TouchAndScratch::TouchDrag(Vector3 position) {
    if (Settings::isPaused || _listScratchCards.empty()) {
        return;
    }
    // Asked before the wait list is looked at, so a drag out of turn may cost a heart even while
    // this tool is still waiting.
    const bool inTurn = CanDoAction(TypeTouch::Drag);
    if (!CheckWaitEntity()) {
        return;
    }
    // Without a manager `inTurn` is false too, but then the drag goes on to scratch the cards and
    // leaves out the surfaces and the bar.
    if (inTurn) {
        UpdateClearSpriteEntity(position);
    } else if (_clearSpriteManager) {
        Log::Info("{} not valid in this step", Owner().Name());
        return;
    }

    // The cards are set up before the first dab, which their reset would undo, and which takes the tool's brush.
    if (std::exchange(_firstTime, false)) {
        Init();
    }
    const ListScratchCard& group = _listScratchCards.front();
    for (const Ref<ScratchCard>& card : group.scratchCards) {
        // The dab lands at the brush's centre, not under the finger, and is given in screen
        // coordinates.
        card->Scratch(Camera::Main().WorldToScreenPoint(_targetPos->Position()));
    }
    // This may finish the cards, so it runs before the bar is updated.
    const bool done = CompletedScratch();
    if (inTurn) {
        UpdateProcessBar();
    }
    if (done) {
        BaseEntity::KillEach(group.baseEntitiesKill);
    }
}

void TouchAndScratch::TouchUp(Vector3) {
    // `CompletedScratch` stands last because it can change the cards, which must not happen on a
    // release that does not count.
    if (!CanDoAction(TypeTouch::Up) || !CheckWaitEntity() || _listScratchCards.empty() || !CompletedScratch()) {
        return;
    }
    // When cells are not counted, this call is what marks the target as reached, so it has to come
    // before `CanNextTool`. Both come before the erase, while the bar can still measure this
    // group.
    UpdateProcessBar();
    CanNextTool();
    if (CheckListBaseEntityKilled(_listScratchCards.front().baseEntitiesKill)) {
        _listScratchCards.erase(_listScratchCards.begin());
    }
}

bool TouchAndScratch::CompletedScratch() {
    if (_listScratchCards.empty()) {
        return true;
    }
    const auto [done, needed] = GroupProgress();
    if (done < needed) {
        return false;
    }
    SetGroupDone(true);
    return true;
}

ClearTool::Progress TouchAndScratch::GroupProgress() const {
    std::vector<Progress> parts;
    for (const Ref<ScratchCard>& card : _listScratchCards.front().scratchCards) {
        const float share = card->ScratchedShare();
        // With a deviation of 0.01 a card needs 0.99. When erasing, a scratched share of 0.995 is
        // enough; in the other mode the share must fall to 0.01 or less.
        parts.push_back({_scratchMode == ScratchMode::Erase ? share : 1 - share, 1 - _deviationCompleted});
    }
    return Progress::Sum(parts);
}

void TouchAndScratch::SetGroupDone(bool done) const {
    for (const Ref<ScratchCard>& card : _listScratchCards.front().scratchCards) {
        // Done means scratched when erasing and covered otherwise, so a reset in the other mode
        // starts from fully scratched cards.
        done == (_scratchMode == ScratchMode::Erase) ? card->MakeScratched() : card->MakeUntouched();
    }
}

void TouchAndScratch::UpdateProcessBar() {
    // At zero the surfaces' cells play no part, and the cards alone decide whether the step is
    // complete.
    const bool countsCells = PercentCompletedPhase() != 0;
    std::vector<Progress> parts;
    if (countsCells) {
        for (const auto& surface : Surfaces()) {
            // A surface that has all its cells drops out of the sum.
            if (const Progress cells = surface->CheckUpdateGrid(); cells.process < cells.totalProcess) {
                parts.push_back(cells);
            }
        }
    }
    if (!_listScratchCards.empty()) {
        parts.push_back(GroupProgress());
    }
    const Progress sum = Progress::Sum(parts);
    ShowProgress(sum);
    if (!countsCells) {
        CheckTrueNextStep(sum.process, sum.totalProcess);
    }
}
