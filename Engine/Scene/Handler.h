#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Engine {

/// A component's described `Action`, wired in a template as "Path:ActionName": what a button does when clicked.
struct Handler {
    /// Does nothing when the target has been destroyed.
    void operator()() const;

    Ref<Component> target;
    std::string action;
};

template <>
struct Codec<Handler> {
    static void Read(Handler& value, const JsonReader& reader);
    static void Remap(Handler& value, const CloneMap& clones) { RemapValue(value.target, clones); }
};

}  // namespace Engine
