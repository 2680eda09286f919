#include "Engine/Core/Random.h"

#include <fmt/format.h>

#include <cmath>
#include <random>

#include "Engine/Core/System.h"

namespace Engine::Random {
namespace {

// The standard's distributions differ between libraries, so only the raw generator is used.
struct Generators {
    std::mt19937 numbers{std::random_device()()};
    std::mt19937_64 ids{numbers()};  ///< Apart, so that making an object does not change how a level plays.
};

}  // namespace

void Seed(std::uint32_t seed) {
    Shared<Generators>().numbers.seed(seed);
    Shared<Generators>().ids.seed(seed);
}

int Range(int from, int to) {
    const std::int64_t span = std::int64_t{to} - from;
    const auto offset = static_cast<std::int64_t>(Shared<Generators>().numbers() * std::abs(span) >> 32);
    return static_cast<int>(span < 0 ? from - offset : from + offset);
}

float Range(float from, float to) {
    constexpr float Largest = (1 << 24) - 1;
    return std::lerp(from, to, static_cast<float>(Shared<Generators>().numbers() >> 8) / Largest);
}

std::string NewGuid() {
    const std::uint64_t high = Shared<Generators>().ids();
    const std::uint64_t low = Shared<Generators>().ids();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       (low >> 48 & 0x3fff) | 0x8000, low & 0xffff'ffff'ffff);
}

}  // namespace Engine::Random
