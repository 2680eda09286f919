#pragma once

namespace Zorvane {

void RegisterAudioTypes();

}  // namespace Zorvane
