/*
 * Registers the two view types named below with the engine's type system, in one call.
 */
#include "Runtime/EditorSupport/EditorSupportTypes.h"

#include "Runtime/EditorSupport/AppIconView.h"
#include "Runtime/EditorSupport/PlayTrackerNodeView.h"

namespace Zorvane {

void RegisterEditorSupportTypes() {
    Engine::Type::Register<AppIconView, Internal::PlayTrackerNodeView>();
}

}  // namespace Zorvane
