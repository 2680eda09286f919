/*
 * Reads colours, integer map keys and scene references from JSON, and writes colours. A
 * reference's text first leads to a scene object, through a template file or the template loader;
 * the caller's test then accepts that object or one of its components. Input that does not fit
 * throws, naming its place in the JSON.
 */
#include "Engine/Content/Codec.h"

#include <fmt/format.h>

#include <charconv>

#include "Engine/Content/TemplateLoader.h"
#include "Engine/Scene/Component.h"

namespace Engine {

void Codec<Color>::Read(Color& value, const JsonReader& reader) {
    if (reader.IsObject()) {
        // A missing channel is 0, alpha too: {"r": 1} has alpha 0.
        const auto channel = [&](const char* name) { return reader.Has(name) ? reader.Member(name).AsFloat() : 0; };
        value = {channel("r"), channel("g"), channel("b"), channel("a")};
    } else if (const auto parsed = reader.IsString() ? Color::Parse(reader.AsString()) : std::nullopt) {
        value = *parsed;
    } else {
        reader.Fail("expected a colour");
    }
}

void Codec<Color>::Write(const Color& value, JsonWriter writer) {
    writer.AddMember("r").SetFloat(value.r);
    writer.AddMember("g").SetFloat(value.g);
    writer.AddMember("b").SetFloat(value.b);
    writer.AddMember("a").SetFloat(value.a);
}

namespace Detail {

int ReadIntegerKey(const std::string& key, const JsonReader& member) {
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // Parsing stops at the first non-digit, so "12a" yields 12 without an error; only the end
    // check rejects it. Overflow sets the error.
    if (error != std::errc() || end != key.data() + key.size()) {
        member.Fail("the key must be a whole number");
    }
    return number;
}

Object* ResolveReference(const JsonReader& reader, const std::type_info& wanted, bool (*fits)(Object&)) {
    if (reader.IsNull()) {
        return nullptr;
    }
    const std::string& text = reader.AsString();
    const auto colon = text.find(':');
    SceneObject* object = nullptr;
    if (text.ends_with(".json")) {
        reader.Blame([&] { object = &Resources::LoadTemplate(reader.AsPath()); });
    } else {
        // "Door:Lock" is split into "Door" here and "Lock" below; without a colon, npos keeps the
        // whole text.
        object = &TemplateLoader::FindObject(reader, std::string_view(text).substr(0, colon));
    }

    if (colon != std::string::npos) {
        Component* named = TemplateLoader::FindComponent(reader, *object, std::string_view(text).substr(colon + 1));
        if (named && fits(*named)) {
            return named;
        }
    } else if (fits(*object)) {
        return object;
    } else {
        for (Component* component : object->GetComponents<Component>()) {
            if (fits(*component)) {
                return component;
            }
        }
    }
    // A named component that is missing or unfit also ends here; no other is tried.
    reader.Fail(fmt::format("there is no {} at \"{}\"", NameOf(wanted), text));
}

}  // namespace Detail
}  // namespace Engine
