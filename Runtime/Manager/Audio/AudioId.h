#pragma once

#include <compare>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Core/Enum.h"
#include "Engine/Core/Type.h"

namespace Zorvane {

/// An enumeration whose values name sounds. There is one for each enumeration, so addresses can be compared.
struct AudioIdType {
    template <class E>
    static const AudioIdType& Of() {
        static const AudioIdType type{Engine::NameOf(typeid(E)), Engine::EnumMembers<E>()};
        return type;
    }

    /// Lets an audio configuration name the enumeration.
    template <class E>
    static void Register() {
        Publish(Of<E>());
    }

    /// The registered one with that name, or null. A comma and a module's name after it are ignored.
    static const AudioIdType* Find(std::string_view name);

    std::string name;
    std::span<const Engine::EnumMember> members;

private:
    static void Publish(const AudioIdType& type);
};

/// A value of any enumeration. Two ids are equal when both their enumerations and their numbers are.
class AudioId {
public:
    template <class E>
        requires std::is_enum_v<E>
    AudioId(E value) : AudioId(AudioIdType::Of<E>(), static_cast<int>(value)) {}
    AudioId(const AudioIdType& type, int number) : _type(&type), _number(number) {}

    /// "Audio.Click", for messages.
    std::string ToString() const;

    auto operator<=>(const AudioId&) const = default;

private:
    const AudioIdType* _type;
    int _number;  ///< The value in its enumeration.
};

}  // namespace Zorvane
