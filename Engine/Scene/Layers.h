#pragma once

#include <string_view>

/// The object layers that have a name. The others go by their number alone.
namespace Engine::Layers {

inline constexpr int Default = 0;
inline constexpr int UI = 5;

/// -1 for an unknown name.
constexpr int NameToLayer(std::string_view name) {
    if (name == "Default") {
        return Default;
    }
    return name == "UI" ? UI : -1;
}

}  // namespace Engine::Layers
