/*
 * Draws or erases a brush stroke on each paint surface under the finger, either from its own drags
 * or when a tool calls `Action`. Both ways end in `Paint`.
 */
#include "Assets/Scripts/Level/Cleaning/TouchPaint.h"

#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Surface/PaintSurface.h"

using namespace Engine;

void TouchPaint::Describe(TypeBuilder<TouchPaint>& type) {
    type.Base<EntityBackgroundTrigger, IAction>()
        .Field("_doNothing", &TouchPaint::_doNothing)
        .Field("_brush", &TouchPaint::_brush)
        .Field("_drawPos", &TouchPaint::_drawPos)
        .Field("_erase", &TouchPaint::_erase)
        .Field("_audioPaint", &TouchPaint::_audioPaint)
        .Field("ActionKey", &TouchPaint::_actionKey);
}

void TouchPaint::TouchDrag(Vector3 position) {
    // After `InitAction` only the driving tool's calls paint; otherwise one drag could draw the
    // stroke twice.
    if (!_doNothing) {
        Paint(position);
    }
}

void TouchPaint::Paint(Vector3 position) {
    Pindle::Utils::PlaySound(_audioPaint);
    // The finger's position only finds the surfaces, so the stroke can land beside it.
    const Vector2 point = _drawPos ? _drawPos->Position() : Owner().Position();
    for (const Collider* hit : Physics::OverlapPoint(position)) {
        // Colliders without a paint surface are passed over.
        if (auto* surface = hit->GetComponent<PaintSurface>()) {
            const bool success = _erase ? surface->Erase(_brush, point) : surface->Paint(_brush, point);
            Log::Info("Success: {0}", success);
            if (!success) {
                Log::Error("Failed to paint.");
            }
        }
    }
}
