/*
 * Hands the four draw order components to the engine's type registry in a single call.
 */
#include "Assets/Scripts/Level/DrawOrder/DrawOrderTypes.h"

#include "Assets/Scripts/Level/DrawOrder/ChangeSortingLayer.h"
#include "Assets/Scripts/Level/DrawOrder/TopRenderManager.h"
#include "Assets/Scripts/Level/DrawOrder/TopRenderPlus.h"

void RegisterDrawOrderTypes() {
    Engine::Type::Register<TopRenderPlus, IgnoreTopRenderPlus, TopRenderManager, ChangeSortingLayer>();
}
