/*
 * Turns the compiler's spellings of consecutive enum values into a list of the named ones.
 */
#include "Engine/Core/Enum.h"

#include <cctype>

namespace Engine::Detail {

std::vector<EnumMember> ParseEnumSpellings(std::span<const char* const> spellings, int firstValue) {
    std::vector<EnumMember> members;
    int value = firstValue;
    for (std::string_view spelling : spellings) {
        spelling.remove_suffix(1);  // The closing bracket.
        // "E::Info" leaves "Info", which is kept; "(E)7" leaves "7", which starts with no letter
        // and is skipped, though still counted.
        const std::string_view name = spelling.substr(spelling.find_last_of(":) ") + 1);
        if (name.front() == '_' || std::isalpha(static_cast<unsigned char>(name.front()))) {
            members.push_back({name, value});
        }
        ++value;
    }
    return members;
}

}  // namespace Engine::Detail
