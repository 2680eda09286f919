/*
 * Binds the colour and material that graphics share to template fields.
 */
#include "Engine/UI/Graphic.h"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Base<Component>().Field("color", &Graphic::_color).Field("material", &Graphic::_material);
}

}  // namespace Engine
