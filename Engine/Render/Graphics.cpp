/*
 * Passes calls on to the shared Device, or to its texture cache for the calls about pictures, and
 * keeps no state of its own.
 */
#include "Engine/Render/Graphics.h"

#include <GLES3/gl3.h>

#include "Engine/Core/System.h"
#include "Engine/Render/Device.h"

namespace Engine::Graphics {

FrameStats DrawFrame() {
    return Shared<Device>().DrawFrame();
}

void RedrawNext() {
    Shared<Device>().RedrawNext();
}

void SetWaitForPictures(bool wait) {
    Shared<Device>().SetWaitForPictures(wait);
}

void KeepPicturesShown(bool keep) {
    Shared<Device>().Textures().KeepShown(keep);
}

std::span<const PictureShown> PicturesShown() {
    return Shared<Device>().Textures().Shown();
}

void WaitForPicturesWanted() {
    Shared<Device>().Textures().WaitForWanted();
}

void TakeAllReadyPictures(bool all) {
    Shared<Device>().Textures().SetTakeAllReady(all);
}

void Presented() {
    Shared<Device>().Presented();
}

void Prepare() {
    Shared<Device>().Prepare();
}

Texture2D Screenshot() {
    Device& device = Shared<Device>();
    // The frame is read back from the same device straight after it is drawn, before another can
    // replace it.
    device.DrawFrame(true);
    return device.ReadBack();
}

Pixel ReadPixel(Vector2Int at) {
    return Shared<Device>().ReadPixel(at);
}

// Goes straight to GL and not through the Device, so a context must already be current on this
// thread.
void Finish() {
    glFinish();
}

}  // namespace Engine::Graphics
