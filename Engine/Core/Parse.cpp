/*
 * Trims text to a view into the caller's characters, and lowercases into a new string.
 */
#include "Engine/Core/Parse.h"

namespace Engine::Parse {

std::string_view Trim(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    // " ab " has its first kept sign at 1 and its last at 2, so two remain.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& sign : lower) {
        if (sign >= 'A' && sign <= 'Z') {
            sign = static_cast<char>(sign - 'A' + 'a');
        }
    }
    return lower;
}

}  // namespace Engine::Parse
