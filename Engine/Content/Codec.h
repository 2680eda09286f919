#pragma once

#include <algorithm>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Content/Json.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Type.h"

namespace Engine {

/// The clone of each object and component in a tree being copied.
class CloneMap : public std::unordered_map<const Object*, Object*> {};

/// How a field of type `T` is read from JSON, written to it and cloned. A new field type specialises this with
/// `Read`, and with `Write` and `Remap` where it needs them.
///
/// | type                        | JSON                                                                          |
/// |-----------------------------|-------------------------------------------------------------------------------|
/// | bool, numbers, string       | as they are                                                                   |
/// | enum class                  | the member's name, or its number (which is what is written)                   |
/// | Vector2, Vector3, ...Int    | [x, y], [x, y, z] or {"x", "y"}                                               |
/// | Color                       | "#rrggbb", "#rrggbbaa" or {"r", "g", "b", "a"}                                |
/// | vector, map, optional       | a list, an object, a value or null                                            |
/// | a described struct          | an object of its fields                                                       |
/// | shared_ptr                  | an asset's path, or an object with "$type"; clones share it                   |
/// | Ref                         | an object's path (see TemplateLoader.h), or a template's path ending in .json |
template <class T>
struct Codec;

template <class T>
void ReadValue(T& value, const JsonReader& reader) {
    Codec<T>::Read(value, reader);
}

template <class T>
T ReadValue(const JsonReader& reader) {
    T value{};
    ReadValue(value, reader);
    return value;
}

template <class T>
void WriteValue(const T& value, JsonWriter writer) {
    if constexpr (requires { Codec<T>::Write(value, writer); }) {
        Codec<T>::Write(value, writer);
    } else {
        throw std::logic_error(NameOf(typeid(T)) + " cannot be written as JSON");
    }
}

/// Points the references inside a copied value at the clones.
template <class T>
void RemapValue(T& value, const CloneMap& clones) {
    if constexpr (requires { Codec<T>::Remap(value, clones); }) {
        Codec<T>::Remap(value, clones);
    }
}

template <class T>
T FromJsonText(std::string_view text, JsonSource::Kind kind) {
    T value{};
    Detail::ReadText(text, kind, [&](const JsonReader& reader) { ReadValue(value, reader); });
    return value;
}

/// As above, but no list or map of the value gets more than the text's first `mostEntries`; `cut` says whether any
/// had more.
template <class T>
T FromJsonText(std::string_view text, JsonSource::Kind kind, std::size_t mostEntries, bool& cut) {
    T value{};
    Detail::ReadText(text, kind, [&](const JsonReader& reader) { ReadValue(value, reader); }, mostEntries, &cut);
    return value;
}

/// Compact JSON, without type names.
template <class T>
std::string ToJsonText(const T& value) {
    return Detail::WriteText(false, [&](JsonWriter writer) { WriteValue(value, writer); });
}

template <class T>
struct ErasedCodec {
    static void Read(void* value, const JsonReader& reader) { ReadValue(*static_cast<T*>(value), reader); }
    static void Write(const void* value, JsonWriter writer) { WriteValue(*static_cast<const T*>(value), writer); }
    static void Copy(void* to, const void* from, const CloneMap& clones) {
        if (to != from) {
            *static_cast<T*>(to) = *static_cast<const T*>(from);
        }
        RemapValue(*static_cast<T*>(to), clones);
    }
};

template <>
struct Codec<bool> {
    static void Read(bool& value, const JsonReader& reader) { value = reader.AsBool(); }
    static void Write(bool value, JsonWriter writer) { writer.SetBool(value); }
};

template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const JsonReader& reader) {
        constexpr auto Highest = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(reader.AsInteger(std::numeric_limits<T>::min(), Highest));
    }
    static void Write(T value, JsonWriter writer) { writer.SetInteger(static_cast<std::int64_t>(value)); }
};

template <>
struct Codec<float> {
    static void Read(float& value, const JsonReader& reader) { value = reader.AsFloat(); }
    static void Write(float value, JsonWriter writer) { writer.SetFloat(value); }
};

template <>
struct Codec<double> {
    static void Read(double& value, const JsonReader& reader) { value = reader.AsDouble(); }
    static void Write(double value, JsonWriter writer) { writer.SetDouble(value); }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const JsonReader& reader) { value = reader.AsString(); }
    static void Write(const std::string& value, JsonWriter writer) { writer.SetString(value); }
};

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const JsonReader& reader) { value = static_cast<T>(reader.AsEnum(EnumMembers<T>())); }
    static void Write(T value, JsonWriter writer) { writer.SetInteger(static_cast<std::int64_t>(value)); }
};

template <glm::length_t Size, class T>
struct Codec<glm::vec<Size, T>> {
    static constexpr const char* Axes[] = {"x", "y", "z", "w"};

    /// A list may leave out the axes after y, and an object any; those are 0.
    static void Read(glm::vec<Size, T>& value, const JsonReader& reader) {
        if (!reader.IsObject() && (!reader.IsArray() || reader.Size() < 2 || reader.Size() > Size)) {
            reader.Fail("expected a vector");
        }
        for (int axis = 0; axis < Size; ++axis) {
            if (reader.IsObject()) {
                value[axis] = reader.Has(Axes[axis]) ? ReadValue<T>(reader.Member(Axes[axis])) : 0;
            } else {
                value[axis] = std::cmp_less(axis, reader.Size()) ? ReadValue<T>(reader.Element(axis)) : 0;
            }
        }
    }
    static void Write(const glm::vec<Size, T>& value, JsonWriter writer) {
        for (int axis = 0; axis < Size; ++axis) {
            WriteValue(value[axis], writer.AddMember(Axes[axis]));
        }
    }
};

template <>
struct Codec<Color> {
    static void Read(Color& value, const JsonReader& reader);
    static void Write(const Color& value, JsonWriter writer);
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const JsonReader& reader) {
        value = reader.IsNull() ? std::nullopt : std::optional<T>(ReadValue<T>(reader));
    }
    static void Write(const std::optional<T>& value, JsonWriter writer) {
        if (value) {
            WriteValue(*value, writer);
        }
    }
    static void Remap(std::optional<T>& value, const CloneMap& clones) {
        if (value) {
            RemapValue(*value, clones);
        }
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const JsonReader& reader) {
        values.clear();
        for (std::size_t index = 0, size = reader.Size(); index < size; ++index) {
            values.push_back(ReadValue<T>(reader.Element(index)));
        }
    }
    static void Write(const std::vector<T>& values, JsonWriter writer) {
        writer.BeginArray();
        for (const T& value : values) {
            WriteValue(value, writer.AddElement());
        }
    }
    static void Remap(std::vector<T>& values, const CloneMap& clones)
        requires(!std::is_arithmetic_v<T>)
    {
        for (T& value : values) {
            RemapValue(value, clones);
        }
    }
};

namespace Detail {

int ReadIntegerKey(const std::string& key, const JsonReader& member);

/// The object that a reference's text names, or its first component for which `fits` holds. Null for JSON null.
Object* ResolveReference(const JsonReader& reader, const std::type_info& wanted, bool (*fits)(Object&));

}  // namespace Detail

/// Keys are strings or ints.
template <class Key, class T, class Compare>
struct Codec<std::map<Key, T, Compare>> {
    static void Read(std::map<Key, T, Compare>& values, const JsonReader& reader) {
        values.clear();
        reader.ForEachMember([&](const std::string& key, const JsonReader& member) {
            if constexpr (std::same_as<Key, int>) {
                ReadValue(values[Detail::ReadIntegerKey(key, member)], member);
            } else {
                ReadValue(values[key], member);
            }
        });
    }
    static void Write(const std::map<Key, T, Compare>& values, JsonWriter writer) {
        writer.BeginObject();
        for (const auto& [key, value] : values) {
            if constexpr (std::same_as<Key, int>) {
                WriteValue(value, writer.AddMember(std::to_string(key)));
            } else {
                WriteValue(value, writer.AddMember(key));
            }
        }
    }
    static void Remap(std::map<Key, T, Compare>& values, const CloneMap& clones) {
        for (auto& [key, value] : values) {
            RemapValue(value, clones);
        }
    }
};

template <Described T>
struct Codec<T> {
    static void Read(T& value, const JsonReader& reader) { reader.ReadObject(&value, TypeOf<T>()); }
    static void Write(const T& value, JsonWriter writer) { writer.WriteObject(&value, TypeOf<T>(), &TypeOf<T>()); }
    static void Remap(T& value, const CloneMap& clones) { TypeOf<T>().CopyFields(&value, &value, clones); }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    using Plain = std::remove_const_t<T>;

    static void Read(std::shared_ptr<T>& value, const JsonReader& reader) {
        if (reader.IsNull()) {
            value = nullptr;
        } else if constexpr (std::constructible_from<Plain, const AssetFile&>) {
            reader.Blame([&] { value = Resources::Load<Plain>(reader.AsPath()); });
        } else if (reader.IsString()) {
            reader.Blame([&] { value = Resources::LoadConfig(reader.AsPath(), TypeOf<T>()).template As<Plain>(); });
        } else {
            value = Resources::ReadConfig(reader, TypeOf<T>()).template As<Plain>();
        }
    }
    static void Write(const std::shared_ptr<T>& value, JsonWriter writer) {
        if (const Instance instance(value); instance) {
            writer.WriteObject(instance.Pointer().get(), instance.GetType(), &TypeOf<T>());
        }
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const JsonReader& reader) {
        const auto fits = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        value = dynamic_cast<T*>(Detail::ResolveReference(reader, typeid(T), fits));
    }
    static void Remap(Ref<T>& value, const CloneMap& clones) {
        if (const auto clone = clones.find(dynamic_cast<const Object*>(value.Get())); clone != clones.end()) {
            value = dynamic_cast<T*>(clone->second);
        }
    }
};

}  // namespace Engine
