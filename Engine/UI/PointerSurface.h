#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine {

/// Makes its rectangle keep the pointer from all that lies behind it, its parents included: a modal layer.
///
/// With "passThrough": true it keeps it only from other UI, and the colliders of the world are pressed as well.
class PointerSurface : public Component, public virtual IPointerHandler {
public:
    static void Describe(TypeBuilder<PointerSurface>& type) {
        type.Base<Component>().Field("passThrough", &PointerSurface::passThrough);
    }

    bool passThrough = false;
};

}  // namespace Engine
