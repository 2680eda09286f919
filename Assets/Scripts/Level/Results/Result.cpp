/*
 * Registers a callback with the level that asks GetResult anew.
 */
#include "Assets/Scripts/Level/Results/Result.h"

#include "Assets/Scripts/Level/Core/LevelView.h"

void GamePlay::Activity::Result::OnFirstFrame() {
    LevelView::Current().AddCheckResult(*this, [this] { return GetResult(); });
}
