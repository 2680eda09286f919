#include "Engine/Render/Graphics.h"

#include <GLES3/gl3.h>

#include "Engine/Core/System.h"
#include "Engine/Render/Device.h"

namespace Engine::Graphics {

FrameStats DrawFrame() {
    return Shared<Device>().DrawFrame();
}

void Prepare() {
    Shared<Device>().Prepare();
}

Texture2D Screenshot() {
    DrawFrame();
    return Shared<Device>().ReadBack();
}

void Finish() {
    glFinish();
}

}  // namespace Engine::Graphics
