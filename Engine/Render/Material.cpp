/*
 * Binds the four fields of a material to the names under which the type system knows them.
 */
#include "Engine/Render/Material.h"

#include "Engine/Content/Codec.h"

namespace Engine {

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("grey", &Material::grey)
        .Field("blend", &Material::blend)
        .Field("fillAmount", &Material::fillAmount)
        .Field("fillDirection", &Material::fillDirection);
}

}  // namespace Engine
