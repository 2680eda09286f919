/*
 * Counts the call before the wait but reads the error after it, so one set meanwhile still
 * applies.
 */
#include "Platform/Firebase/SimulatedCall.h"

#include <stdexcept>

#include "Engine/Core/Time.h"

namespace Platform {

Engine::Task<> SimulatedCall::Make() {
    ++count;
    if (delay > 0) {
        co_await Engine::Time::Delay(delay);
    }
    if (error) {
        throw std::runtime_error(*error);
    }
}

}  // namespace Platform
