#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Zorvane::ArrayUtils {

template <class T>
std::vector<T> Empty() {
    return {};
}

/// A copy of `length` items, starting at `index`.
template <class T>
std::vector<T> SubArray(const std::vector<T>& array, std::size_t index, std::size_t length) {
    if (index > array.size() || length > array.size() - index) {
        throw std::out_of_range("The range lies outside the array");
    }
    return {array.begin() + index, array.begin() + index + length};
}

/// A copy of the items from `index` to the end.
template <class T>
std::vector<T> SubArray(const std::vector<T>& array, std::size_t index) {
    return SubArray(array, index, array.size() - index);
}

}  // namespace Zorvane::ArrayUtils
