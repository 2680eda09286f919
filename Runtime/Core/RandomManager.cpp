/*
 * Passes plain draws on to the engine and makes a weighted choice from a single draw over the sum
 * of the weights.
 */
#include "Runtime/Core/RandomManager.h"

#include <numeric>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

namespace Zorvane {

int DefaultRandomManager::RandomInt(int from, int to) {
    return Engine::Random::Range(from, to);
}

float DefaultRandomManager::RandomFloat(float from, float to) {
    return Engine::Random::Range(from, to);
}

namespace RandomManagerExtensions {

int WeightedRandom(IRandomManager& manager, std::span<const float> weights) {
    float draw = manager.RandomFloat(0, std::accumulate(weights.begin(), weights.end(), 0.0f));
    int lastPositive = -1;
    // Weights 1, 0 and 3 add up to 4. A draw of 2.5 is not below 1, drops to 1.5, passes the 0 and
    // is below 3, which gives index 2.
    for (int index = 0; index < std::ssize(weights); ++index) {
        if (weights[index] > 0) {
            if (draw < weights[index]) {
                return index;
            }
            lastPositive = index;
        }
        draw -= weights[index];
    }
    return lastPositive;  // The draw can be the total itself.
}

void Detail::LogInvalidCount(int count, std::size_t itemCount) {
    // Logged without being thrown: the caller goes on, and its surplus choices get index -1.
    const std::invalid_argument error(fmt::format("Invalid count={} items={}", count, itemCount));
    Engine::Log::Exception(std::make_exception_ptr(error));
}

}  // namespace RandomManagerExtensions
}  // namespace Zorvane
