#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Core/Enum.h"
#include "Engine/Core/Type.h"

namespace Engine {

class SceneObject;

using Json = nlohmann::ordered_json;

/// A fault in a content file or in other JSON. The message names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses JSON, refusing nesting deep enough to exhaust the stack. `name` is for the error message.
Json ParseJson(std::string_view text, std::string_view name = {});
/// As above, but no list or object keeps more than its first `mostEntries` (1 or more): the rest of it is passed over
/// unchecked, and `cut` says whether anything was. A text far longer than it should be is read quickly, and what is
/// kept of it stays small.
Json ParseJson(std::string_view text, std::string_view name, std::size_t mostEntries, bool& cut);

/// Where a text came from, which decides how far it is trusted.
struct JsonSource {
    enum class Kind {
        Content,  ///< Ships with the game: unknown members are errors, and it may name any file or registered type.
        Record,   ///< A saved record: unknown members are ignored, and it can name no file and no type.
        Outside,  ///< As `Record`, but "$type" may pick a type that has a tag.
    };

    Kind kind = Kind::Content;
    std::string file;             ///< Its resource path.
    SceneObject* root = nullptr;  ///< The object that a template file describes.
    SceneObject* self = nullptr;  ///< The object whose component is being read.
};

/// One JSON value and its place. Whatever does not fit what is asked of it throws a `ContentError`.
class JsonReader {
public:
    JsonReader(const Json& value, const JsonSource& source, std::string place = {});

    const Json& Value() const { return *_value; }
    const JsonSource& Source() const { return *_source; }
    const std::string& Place() const { return _place; }

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t lowest, std::int64_t highest) const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;

    /// A member's name, or a number.
    int AsEnum(std::span<const EnumMember> members) const;

    /// A resource path; "./" and "../" start at the file being read.
    std::string AsPath() const;

    std::size_t Size() const;
    JsonReader Element(std::size_t index) const;
    void ForEachElement(const std::function<void(const JsonReader&)>& action) const;

    bool Has(std::string_view name) const;
    JsonReader Member(std::string_view name) const;
    void ForEachMember(const std::function<void(const std::string&, const JsonReader&)>& action) const;

    /// Sets the fields that the JSON object names, and validates the result.
    void ReadObject(void* object, const Type& type) const;

    /// Only sets them, for an object that further JSON will still override.
    void ReadFields(void* object, const Type& type) const;

    /// The type that "$type" picks, checked against the declared one; without "$type", the declared one.
    const Type& PickType(const Type& declared) const;

    /// Runs `action`, and gives what it throws this place.
    void Blame(const std::function<void()>& action) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    const Json& Elements() const;

    const Json* _value;
    const JsonSource* _source;
    std::string _place;
};

/// Fills one JSON value. Finish with a nested writer before asking its parent for the next.
class JsonWriter {
public:
    explicit JsonWriter(Json& value, bool typeNames = false) : _value(&value), _typeNames(typeNames) {}

    void SetBool(bool value);
    void SetInteger(std::int64_t value);
    void SetDouble(double value);
    void SetFloat(float value);  ///< With no more digits than it takes to read the same float back.
    void SetString(std::string_view value);

    void BeginArray();
    JsonWriter AddElement();
    void BeginObject();
    JsonWriter AddMember(std::string_view name);

    /// Writes every field; and first "$type", when type names are on and the place declares another type.
    void WriteObject(const void* object, const Type& type, const Type* declared);

private:
    Json* _value;
    bool _typeNames;
};

namespace Detail {

void ReadText(std::string_view text, JsonSource::Kind kind, const std::function<void(const JsonReader&)>& read,
              std::size_t mostEntries = std::numeric_limits<std::size_t>::max(), bool* cut = nullptr);
std::string WriteText(bool typeNames, const std::function<void(JsonWriter)>& write);

}  // namespace Detail
}  // namespace Engine
