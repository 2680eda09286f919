#pragma once

#include <cstdint>
#include <string>

/// The application's one random generator. A seed gives the same numbers on every system.
namespace Engine::Random {

void Seed(std::uint32_t seed);

/// From `from` up to but excluding `to`; `from` when they are equal.
int Range(int from, int to);

/// From `from` to `to`, both included.
float Range(float from, float to);

/// A GUID in its standard text form.
std::string NewGuid();

}  // namespace Engine::Random
