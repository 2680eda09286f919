/*
 * Reduces several results to a copy of the earliest failure; an empty span is a success.
 */
#include "Runtime/Core/Result.h"

#include <algorithm>

namespace Zorvane {

Result<> Result<void>::Combine(std::span<const Result> results) {
    const auto failure = std::ranges::find_if(results, &Result::Failure);
    return failure == results.end() ? Ok() : *failure;
}

}  // namespace Zorvane
