#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// The names of an `enum class` are found without a list, for the values from -1 up to but excluding this limit.
/// An enumeration with greater values specialises it beside its definition.
template <class E>
inline constexpr int EnumLimit = 40;

struct EnumMember {
    std::string_view name;
    int value;  ///< The enumerator's underlying value.
};

namespace Detail {

/// The compiler spells a value that has a name as "E::Name" and any other as "(E)7".
template <auto Value>
consteval const char* SpellEnum() {
    return __PRETTY_FUNCTION__;
}

std::vector<EnumMember> ParseEnumSpellings(std::span<const char* const> spellings, int firstValue);

}  // namespace Detail

/// The members of an enumeration, by value.
template <class E>
std::span<const EnumMember> EnumMembers() {
    static const std::vector<EnumMember> members = []<int... Index>(std::integer_sequence<int, Index...>) {
        static constexpr const char* spellings[] = {Detail::SpellEnum<static_cast<E>(Index - 1)>()...};
        return Detail::ParseEnumSpellings(spellings, -1);
    }(std::make_integer_sequence<int, EnumLimit<E> + 1>());
    return members;
}

/// The member's name; empty for a value that has none.
template <class E>
std::string_view EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == static_cast<int>(value)) {
            return member.name;
        }
    }
    return {};
}

}  // namespace Engine
