/*
 * Registers the status components and the player's status asset with the engine in one call; a
 * further status type would join the same list.
 */
#include "Assets/Scripts/Level/Status/StatusTypes.h"

#include "Assets/Scripts/Level/Status/AutoCallTimeCounterProcessBar.h"
#include "Assets/Scripts/Level/Status/HeartBarStatus.h"
#include "Assets/Scripts/Level/Status/PlayerController.h"
#include "Assets/Scripts/Level/Status/ProcessBarStatus.h"

void RegisterStatusTypes() {
    Engine::Type::Register<AutoCallTimeCounterProcessBar, HeartBarStatus, PlayerController, PlayerStatusConfig,
                           ProcessBarStatus>();
}
