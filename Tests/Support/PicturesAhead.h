#pragma once

#include <chrono>
#include <thread>

#include "Engine/Render/Graphics.h"

/// Draws frames in play until one takes in pictures that were prepared ahead, and answers how many it took: none when
/// no frame took any within a few seconds.
inline int DrawUntilPreparedAreTaken() {
    for (int frame = 0; frame < 5000; ++frame) {
        if (const int rasterized = Engine::Graphics::DrawFrame().rasterized; rasterized > 0) {
            return rasterized;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}

/// Draws frames in play until one takes in pictures prepared ahead, and then until none has for a while, and answers
/// how many were taken: none when no frame took any within a few seconds.
inline int DrawUntilPreparedAreAllTaken() {
    constexpr int QuietFrames = 500;
    int taken = 0;
    for (int frame = 0, quiet = 0; frame < 5000 && (taken == 0 || quiet < QuietFrames); ++frame) {
        const int rasterized = Engine::Graphics::DrawFrame().rasterized;
        taken += rasterized;
        quiet = rasterized > 0 ? 0 : quiet + 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return taken;
}
