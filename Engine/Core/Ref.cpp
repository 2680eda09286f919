#include "Engine/Core/Ref.h"

#include <stdexcept>

#include "Engine/Core/Type.h"

namespace Engine::Detail {

void ThrowDeadRef(const std::type_info& pointerType) {
    std::string name = NameOf(pointerType);
    name.pop_back();  // The star. The pointer's type is asked for because the target's may be incomplete.
    throw std::logic_error("The referenced " + name + " is not set or has been destroyed");
}

}  // namespace Engine::Detail
