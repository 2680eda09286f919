/*
 * Starts an endless tween that turns the object by 360 / 15 = 24 degrees and then waits a
 * fifteenth of a second.
 */
#include "Runtime/Widgets/LoadingIconView.h"

#include "Engine/Tween/Tween.h"

using namespace Engine;

namespace Zorvane {

void LoadingIconView::OnCreated() {
    // With an integer here, 1 / StepsPerTurn would be 0 and leave no pause between the steps.
    constexpr float StepsPerTurn = 15;
    Sequence(*this)
        .AppendCallback(
            [this] { Owner().SetLocalEulerAngles(Owner().LocalEulerAngles() - Vector3(0, 0, 360 / StepsPerTurn)); })
        .AppendInterval(1 / StepsPerTurn)
        .SetLoops(Tween::Forever)
        .SetUnscaled();
}

}  // namespace Zorvane
