/*
 * Polls a list of entities through the level's real-time action and, once they count as killed,
 * hands the player status a timed progress bar. `_completed` makes this happen once.
 */
#include "Assets/Scripts/Level/Status/AutoCallTimeCounterProcessBar.h"

#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Status/PlayerController.h"
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"
#include "Runtime/Core/ServiceLocator.h"

void AutoCallTimeCounterProcessBar::Describe(Engine::TypeBuilder<AutoCallTimeCounterProcessBar>& type) {
    type.Base<Component>()
        .Field("_waitEntitiesKilled", &AutoCallTimeCounterProcessBar::_waitEntitiesKilled)
        .Field("_duration", &AutoCallTimeCounterProcessBar::_duration);
}

void AutoCallTimeCounterProcessBar::OnCreated() {
    LevelView::Current().RegisterActionRealTime(*this, [this](float) { Step(); });
}

void AutoCallTimeCounterProcessBar::Step() {
    // The flag is tested first, so the list is no longer examined after the bar was started.
    if (_completed || !EntityBackgroundTrigger::CheckListBaseEntityKilled(_waitEntitiesKilled)) {
        return;
    }
    // Set before the lookup, so a missing player status is not tried again on later steps.
    _completed = true;
    if (const auto player = Zorvane::ServiceLocator::Instance().TryResolve<PlayerController>()) {
        player->RegisterTimeCounterProcessBar(_duration, Owner().Name());
    }
}
