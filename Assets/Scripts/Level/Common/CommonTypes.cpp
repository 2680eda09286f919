/*
 * Hands the shared level components to the engine's type registry in one call; a new one has to
 * join this list.
 */
#include "Assets/Scripts/Level/Common/CommonTypes.h"

#include "Assets/Scripts/Level/Common/BlendOpComponent.h"
#include "Assets/Scripts/Level/Common/TransformComponent.h"
#include "Assets/Scripts/Level/Common/TweenComponent.h"
#include "Assets/Scripts/Level/Common/UIComponents.h"

void RegisterCommonTypes() {
    Engine::Type::Register<BlendOpComponent, ImageComponent, TextUIComponent, TransformComponent, TweenComponent>();
}
