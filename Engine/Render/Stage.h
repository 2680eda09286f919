#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Render/Renderer.h"

namespace Engine {

class Camera;
class SpriteMask;

/// Everything in the scene that takes part in drawing, while it is enabled.
class Stage {
public:
    struct Member {
        Sortable* sortable;
        const Renderer* renderer;  ///< Null for a sorting group.
        std::uint64_t serial;      ///< Settles ties in the order.
    };

    void Add(Sortable& sortable);
    void Remove(Sortable& sortable);

    /// In no particular order.
    const std::vector<Member>& Members() const { return _members; }

    std::vector<Camera*> cameras;
    std::vector<const SpriteMask*> masks;

private:
    std::vector<Member> _members;
    std::uint64_t _lastSerial = 0;  ///< The last serial given.
};

}  // namespace Engine
