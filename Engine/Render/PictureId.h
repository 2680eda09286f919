#pragma once

#include <cstdint>

namespace Engine {

/// Names a picture in the texture cache. Unlike an address, it is never given out twice.
inline std::uint64_t NewPictureId() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace Engine
