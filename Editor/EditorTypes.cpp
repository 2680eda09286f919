/*
 * Registers the play log's analyser together with its configuration type, in a single engine call.
 */
#include "Editor/EditorTypes.h"

#include "Editor/PlayLog/PlayTrackerAnalyzer.h"
#include "Editor/PlayLog/PlayTrackerAnalyzerConfig.h"

namespace Zorvane {

void RegisterEditorTypes() {
    Engine::Type::Register<PlayTrackerAnalyzer, Internal::PlayTrackerAnalyzerConfig>();
}

}  // namespace Zorvane
