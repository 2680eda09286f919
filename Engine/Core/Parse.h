#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

/// Reading texts that people wrote. None of it depends on the locale.
namespace Engine::Parse {

/// Without the white space at both ends, or without the given characters there.
std::string_view Trim(std::string_view text, std::string_view characters = " \t\n\v\f\r");

/// Only the Latin letters change.
std::string ToLower(std::string_view text);

/// A decimal number with an optional sign and white space around it. Empty for anything else, and for a number that
/// does not fit `T`.
template <class T>
std::optional<T> Number(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace Engine::Parse
