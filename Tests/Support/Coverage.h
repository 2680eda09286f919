#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

/// What the next frame draws, back to front, each as the box it covers on the screen in pixels: the sprites of the
/// main camera's world, then the canvases over it, with what is in them.
struct Drawn {
    std::string name;  ///< The object's path.
    Engine::Rect box;
    std::string text;  ///< The words, for a text; empty for anything else.
    float alpha = 1;   ///< Its opacity, with the fading of the objects above it.
    bool onCanvas = false;
};

std::vector<Drawn> DrawnFromBackToFront();

/// Each text that something drawn after it covers in part: its edge cuts the text's ink. What covers a text whole, as
/// darkly as a dialog's shade or more, hides it; something fainter leaves it showing through, under whatever comes
/// after.
std::vector<std::string> TextsCoveredInPart(const std::vector<Drawn>& drawn);

/// Each drawn thing that `counts` picks and that something of a canvas drawn after it overlaps, however faint: a
/// picture of the world that the screen's buttons and labels lie on.
std::vector<std::string> UnderACanvas(const std::vector<Drawn>& drawn, const std::function<bool(const Drawn&)>& counts);
