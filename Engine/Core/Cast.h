#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

/// `dynamic_cast<T*>`, remembered for each dynamic type that it meets. The answer depends on the types alone, while the
/// runtime's own search compares type names at each step of the class tree; components are looked up by interface many
/// times a frame.
template <class T, class From>
T* Cast(From* object) {
    static_assert(std::is_polymorphic_v<From>);
    if (!object) {
        return nullptr;
    }
    constexpr std::ptrdiff_t NotOne = std::numeric_limits<std::ptrdiff_t>::min();
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    using Byte = std::conditional_t<std::is_const_v<From>, const std::byte, std::byte>;
    Byte* const start = reinterpret_cast<Byte*>(object);
    auto [found, isNew] = offsets.try_emplace(&typeid(*object), NotOne);
    if (isNew) {
        if (T* const cast = dynamic_cast<T*>(object)) {
            found->second = reinterpret_cast<Byte*>(cast) - start;
        }
    }
    if (found->second == NotOne) {
        return nullptr;
    }
    return reinterpret_cast<T*>(start + found->second);
}

}  // namespace Engine
