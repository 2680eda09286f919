#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/Sortable.h"

namespace Engine {

class Painter;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// A component that draws while it is enabled. Fields: those of `Sortable`, "maskInteraction", "material".
///
/// A canvas is a renderer too, which draws its whole tree in `Draw`. One that is no overlay lies in the world and is
/// sorted among the sprites.
class Renderer : public Sortable {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// The painter comes with this object's transform and this renderer's material. Must not change the scene.
    virtual void Draw(Painter& painter) const = 0;

    /// What it covers in its object's own space.
    virtual Rect LocalBounds() const { return {}; }

    /// The box round that in the world, flat at the object's z.
    Bounds WorldBounds() const;

    /// An overlay is drawn over all cameras' pictures, by order, and its world space is the screen's pixels. Other
    /// renderers below its object (particles in a dialog) are drawn in that space too, straight after it.
    virtual bool IsOverlay() const { return false; }

    MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(MaskInteraction interaction) { _maskInteraction = interaction; }

    Material& GetMaterial() { return _material; }
    const Material& GetMaterial() const { return _material; }

private:
    MaskInteraction _maskInteraction = MaskInteraction::None;
    Material _material;
};

}  // namespace Engine
