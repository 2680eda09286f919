/*
 * Makes the widget components and the sprite list asset known to the engine's type registry in a
 * single call, which takes them as one list of template arguments.
 */
#include "Runtime/Widgets/WidgetsTypes.h"

#include "Runtime/Widgets/CircularText.h"
#include "Runtime/Widgets/LoadingIconView.h"
#include "Runtime/Widgets/ParticleAlphaBlend.h"
#include "Runtime/Widgets/SafeAreaLayer.h"
#include "Runtime/Widgets/ScriptableSpriteListConfig.h"
#include "Runtime/Widgets/ViewportHandler.h"

namespace Zorvane {

void RegisterWidgetsTypes() {
    Engine::Type::Register<CircularText, LoadingIconView, ParticleAlphaBlend, SafeAreaLayer, ScriptableSpriteListConfig,
                           ViewportHandler>();
}

}  // namespace Zorvane
