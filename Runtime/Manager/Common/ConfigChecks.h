#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

/// What the `Validate` of a configuration asset asks of its fields. `name` is the field's, for the message.
namespace Zorvane::Internal {

inline void RequireField(const std::string& text, const std::string& name) {
    if (text.empty()) {
        throw std::invalid_argument(name + " is required");
    }
}

template <class T>
void RequireField(const std::shared_ptr<T>& value, const std::string& name) {
    if (!value) {
        throw std::invalid_argument(name + " is required");
    }
}

template <class T>
void RequireElements(const std::vector<std::shared_ptr<T>>& values, const std::string& name) {
    if (std::ranges::find(values, std::shared_ptr<T>()) != values.end()) {
        throw std::invalid_argument(name + " holds a null");
    }
}

}  // namespace Zorvane::Internal
