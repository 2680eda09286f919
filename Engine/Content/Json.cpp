#include "Engine/Content/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr std::size_t DeepestNesting = 64;
constexpr std::string_view TypeKey = "$type";
constexpr std::string_view ValuesKey = "$values";

/// Builds the tree from the parser's events, in time linear in the text. The library's own builder looks a member's
/// name up among those before it, and with a callback it scans the whole enclosing list each time an element ends:
/// either makes a long record cost the square of its length. Here a member is appended as it comes, and a name given
/// twice (the later value holds, in the earlier place) is settled once its object is complete.
class TreeBuilder {
public:
    using Fail = std::function<ContentError(std::string_view)>;

    TreeBuilder(Json& root, Fail fail) : _root(root), _fail(std::move(fail)) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const std::string& /*text*/) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(std::move(value)); }

    bool start_object(std::size_t /*size*/) { return Open(Json::object()); }
    bool start_array(std::size_t /*size*/) { return Open(Json::array()); }

    bool key(std::string& name) {
        Members& members = *_open.back()->get_ptr<Json::object_t*>();
        _member = &members.emplace_back(std::move(name), nullptr).second;
        return true;
    }

    bool end_object() {
        SettleRepeatedNames(*_open.back()->get_ptr<Json::object_t*>());
        _open.pop_back();
        return true;
    }

    bool end_array() {
        _open.pop_back();
        return true;
    }

    template <class Error>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Error& error) {
        throw error;
    }

private:
    /// The object's members as the list they are stored in, whose own `emplace_back` does not look for the name.
    using Members = Json::object_t::Container;

    template <class Value>
    bool Add(Value&& value) {
        Place() = std::forward<Value>(value);
        return true;
    }

    bool Open(Json&& container) {
        if (_open.size() == DeepestNesting) {
            throw _fail("the JSON is nested too deeply");
        }
        Json& place = Place();
        place = std::move(container);
        _open.push_back(&place);
        return true;
    }

    /// Where the next value goes: the root, the member just named, or the end of the open list.
    Json& Place() {
        if (_open.empty()) {
            return _root;
        }
        if (Json& parent = *_open.back(); parent.is_array()) {
            return parent.emplace_back();
        }
        return *std::exchange(_member, nullptr);
    }

    static void SettleRepeatedNames(Members& members) {
        std::unordered_map<std::string_view, std::size_t> first;
        first.reserve(members.size());
        bool repeated = false;
        for (std::size_t index = 0; index < members.size(); ++index) {
            repeated |= !first.try_emplace(members[index].first, index).second;
        }
        if (!repeated) {
            return;
        }
        Members settled;
        settled.reserve(first.size());
        std::unordered_map<std::string_view, std::size_t> place;
        for (auto& [name, value] : members) {
            if (const auto [at, added] = place.try_emplace(name, settled.size()); added) {
                settled.emplace_back(name, std::move(value));
            } else {
                settled[at->second].second = std::move(value);
            }
        }
        members.swap(settled);
    }

    Json& _root;
    Fail _fail;
    std::vector<Json*> _open;  ///< The lists and objects not yet closed, outermost first.
    Json* _member = nullptr;   ///< The member whose name was just read.
};

/// The index of the quote that closes the string opened at `at`, or the text's end.
std::size_t EndOfString(std::string_view text, std::size_t at) {
    // Strings in a record are short: a plain loop beats a search that must be set up for each.
    for (++at; at < text.size(); ++at) {
        if (text[at] == '"') {
            return at;
        }
        if (text[at] == '\\') {
            ++at;  // Past the escaped character.
        }
    }
    return text.size();
}

/// The index of the last character of the comment that begins at `at`, or `at` when none does there.
std::size_t EndOfComment(std::string_view text, std::size_t at) {
    if (at + 1 >= text.size()) {
        return at;
    }
    if (text[at + 1] == '/') {
        return std::min(text.find('\n', at), text.size() - 1);
    }
    if (text[at + 1] == '*') {
        const std::size_t end = text.find("*/", at + 2);
        return end == std::string_view::npos ? text.size() - 1 : end + 1;
    }
    return at;
}

/// What the passing over looks at in each character: most of a long list is none of these.
enum class Mark : unsigned char { None, Quote, Slash, Bracket };

constexpr std::array<Mark, 256> Marks = [] {
    std::array<Mark, 256> marks{};
    marks['"'] = Mark::Quote;
    marks['/'] = Mark::Slash;
    for (const unsigned char bracket : {'[', '{', ']', '}', ','}) {
        marks[bracket] = Mark::Bracket;
    }
    return marks;
}();

/// The index of the first bracket or comma at `at` or after it, past strings and comments, or the text's end.
std::size_t NextMark(std::string_view text, std::size_t at) {
    for (; at < text.size(); ++at) {
        switch (Marks[static_cast<unsigned char>(text[at])]) {
            case Mark::None:
                break;
            case Mark::Quote:
                at = EndOfString(text, at);
                break;
            case Mark::Slash:
                at = EndOfComment(text, at);
                break;
            case Mark::Bracket:
                return at;
        }
    }
    return text.size();
}

/// The index of the bracket that closes the list or object in which `at` lies, or the text's end.
std::size_t EndOfContainer(std::string_view text, std::size_t at) {
    std::size_t depth = 0;
    for (at = NextMark(text, at + 1); at < text.size(); at = NextMark(text, at + 1)) {
        if (text[at] == '[' || text[at] == '{') {
            ++depth;
        } else if ((text[at] == ']' || text[at] == '}') && depth-- == 0) {
            return at;
        }
    }
    return text.size();
}

/// The text with each list and object cut after its first `mostEntries` entries. The rest of one is passed over up to
/// its closing bracket, looking only at brackets, strings and comments: many times faster than parsing it, and what is
/// passed over is neither kept nor checked.
std::string KeepFirstEntries(std::string_view text, std::size_t mostEntries, bool& cut) {
    std::string kept;
    std::vector<std::size_t> entries;  // Of each list or object open here, the one that the last comma began.
    std::size_t from = 0;              // Where the text not yet copied begins.
    for (std::size_t at = NextMark(text, 0); at < text.size(); at = NextMark(text, at + 1)) {
        if (text[at] == '[' || text[at] == '{') {
            entries.push_back(1);
        } else if (text[at] != ',') {
            if (!entries.empty()) {
                entries.pop_back();
            }
        } else if (!entries.empty() && entries.back() == mostEntries) {
            kept.append(text.substr(from, at - from));
            at = EndOfContainer(text, at);
            from = at;  // The closing bracket is kept.
            entries.pop_back();
            cut = true;
        } else if (!entries.empty()) {
            ++entries.back();
        }
    }
    kept.append(text.substr(std::min(from, text.size())));
    return kept;
}

}  // namespace

Json ParseJson(std::string_view text, std::string_view name, std::size_t mostEntries, bool& cut) {
    cut = false;
    if (mostEntries == 0) {
        throw std::invalid_argument("A list may not be cut to nothing");
    }
    return ParseJson(KeepFirstEntries(text, mostEntries, cut), name);
}

Json ParseJson(std::string_view text, std::string_view name) {
    const auto fail = [name](std::string_view problem) {
        return ContentError(name.empty() ? std::string(problem) : fmt::format("{}: {}", name, problem));
    };
    // The parser would take a NUL byte for the end and ignore what follows; JSON never holds one unescaped.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        throw fail(fmt::format("a NUL byte at offset {}", nul));
    }
    Json json;
    TreeBuilder builder(json, fail);
    try {
        Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        throw fail(error.what());
    }
    return json;
}

JsonReader::JsonReader(const Json& value, const JsonSource& source, std::string place)
    : _value(&value), _source(&source), _place(std::move(place)) {}

bool JsonReader::IsNull() const {
    return _value->is_null();
}

bool JsonReader::IsNumber() const {
    return _value->is_number();
}

bool JsonReader::IsString() const {
    return _value->is_string();
}

bool JsonReader::IsArray() const {
    return _value->is_array();
}

bool JsonReader::IsObject() const {
    return _value->is_object();
}

bool JsonReader::AsBool() const {
    if (!_value->is_boolean()) {
        Fail("expected true or false");
    }
    return _value->get<bool>();
}

std::int64_t JsonReader::AsInteger(std::int64_t lowest, std::int64_t highest) const {
    constexpr double Limit = 0x1p63;
    const double number = AsDouble();
    const bool isSigned = _value->is_number_integer() && !_value->is_number_unsigned();
    if (isSigned || (number == std::trunc(number) && std::abs(number) < Limit)) {
        if (const auto integer = _value->get<std::int64_t>(); integer >= lowest && integer <= highest) {
            return integer;
        }
    }
    // A saved number that has outgrown its field reads as the nearest one it holds, as the rest of the record is
    // sound; a number in the game's own content stays an error.
    if (_source->kind == JsonSource::Kind::Record && number == std::trunc(number)) {
        return number < static_cast<double>(lowest) ? lowest : highest;
    }
    Fail(fmt::format("expected a whole number from {} to {}", lowest, highest));
}

double JsonReader::AsDouble() const {
    if (!IsNumber()) {
        Fail("expected a number");
    }
    return _value->get<double>();
}

float JsonReader::AsFloat() const {
    const double number = AsDouble();
    if (std::abs(number) > std::numeric_limits<float>::max()) {
        Fail("the number is too large");
    }
    return static_cast<float>(number);
}

const std::string& JsonReader::AsString() const {
    if (!IsString()) {
        Fail("expected a string");
    }
    return _value->get_ref<const std::string&>();
}

int JsonReader::AsEnum(std::span<const EnumMember> members) const {
    if (IsNumber()) {
        return static_cast<int>(AsInteger(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    std::vector<std::string_view> names;
    for (const EnumMember& member : members) {
        if (member.name == AsString()) {
            return member.value;
        }
        names.push_back(member.name);
    }
    Fail(fmt::format("\"{}\" is none of {}", AsString(), fmt::join(names, ", ")));
}

std::string JsonReader::AsPath() const {
    if (_source->kind != JsonSource::Kind::Content) {
        Fail("only the game's own content can name a file");
    }
    const std::string& path = AsString();
    if (!path.starts_with('.')) {
        return path;
    }
    return (std::filesystem::path(_source->file).parent_path() / path).lexically_normal().string();
}

const Json& JsonReader::Elements() const {
    // A list in a place that needs its type is written as {"$type": ..., "$values": [...]}.
    const bool wrapped = _source->kind == JsonSource::Kind::Outside && Has(ValuesKey);
    const Json& elements = wrapped ? _value->at(ValuesKey) : *_value;
    if (!elements.is_array()) {
        Fail("expected a list");
    }
    return elements;
}

std::size_t JsonReader::Size() const {
    return Elements().size();
}

JsonReader JsonReader::Element(std::size_t index) const {
    if (index >= Size()) {
        Fail(fmt::format("expected at least {} elements", index + 1));
    }
    return {Elements()[index], *_source, fmt::format("{}/{}", _place, index)};
}

void JsonReader::ForEachElement(const std::function<void(const JsonReader&)>& action) const {
    for (std::size_t index = 0, size = Size(); index < size; ++index) {
        action(Element(index));
    }
}

bool JsonReader::Has(std::string_view name) const {
    return _value->contains(name);
}

JsonReader JsonReader::Member(std::string_view name) const {
    if (!Has(name)) {
        Fail(fmt::format("expected an object with \"{}\"", name));
    }
    return {_value->at(name), *_source, fmt::format("{}/{}", _place, name)};
}

void JsonReader::ForEachMember(const std::function<void(const std::string&, const JsonReader&)>& action) const {
    if (!IsObject()) {
        Fail("expected an object");
    }
    for (auto member = _value->begin(); member != _value->end(); ++member) {
        action(member.key(), {*member, *_source, _place + '/' + member.key()});
    }
}

void JsonReader::ReadObject(void* object, const Type& type) const {
    ReadFields(object, type);
    Blame([&] { type.Validate(object); });
}

void JsonReader::ReadFields(void* object, const Type& type) const {
    std::vector<std::pair<const Type::Field*, void*>> fields;
    type.Visit(object, [&](const Type& declaring, void* self) {
        for (const Type::Field& field : declaring.Fields()) {
            fields.emplace_back(&field, field.member.In(self));
        }
    });
    ForEachMember([&](const std::string& name, const JsonReader& member) {
        const auto found =
            std::find_if(fields.rbegin(), fields.rend(), [&](const auto& field) { return field.first->name == name; });
        if (found != fields.rend()) {
            member.Blame([&] { found->first->read(found->second, member); });
        } else if (_source->kind == JsonSource::Kind::Content && name != TypeKey) {
            std::vector<std::string_view> names;
            names.reserve(fields.size());
            for (const auto& [field, value] : fields) {
                names.push_back(field->name);
            }
            member.Fail(fmt::format("{} has no such field; it has: {}", type.Name(), fmt::join(names, ", ")));
        }
    });
}

const Type& JsonReader::PickType(const Type& declared) const {
    if (!Has(TypeKey) || _source->kind == JsonSource::Kind::Record) {
        const bool isBareInterface = declared.Bases().empty() && declared.Fields().empty();
        if (!declared.CanCreate() || isBareInterface) {
            Fail(fmt::format("expected an object whose \"$type\" names a kind of {}", declared.FullName()));
        }
        // Each type has one description, which lives as long as the program: it is never a temporary.
        return declared;  // NOLINT(bugprone-return-const-ref-from-parameter)
    }
    const JsonReader member = Member(TypeKey);
    const std::string& name = member.AsString();
    const Type* type = nullptr;
    member.Blame([&] { type = Type::Find(name); });
    if (!type || (_source->kind == JsonSource::Kind::Outside && type->Tag() != name)) {
        member.Fail(fmt::format("unknown type \"{}\"", name));
    }
    if (!type->Is(declared) || !type->CanCreate()) {
        member.Fail(fmt::format("{} cannot stand for {}", type->FullName(), declared.FullName()));
    }
    return *type;
}

void JsonReader::Blame(const std::function<void()>& action) const {
    try {
        action();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void JsonReader::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}{}at {}: {}", _source->file, _source->file.empty() ? "" : " ",
                                   _place.empty() ? "/" : _place, problem));
}

void JsonWriter::SetBool(bool value) {
    *_value = value;
}

void JsonWriter::SetInteger(std::int64_t value) {
    *_value = value;
}

void JsonWriter::SetDouble(double value) {
    *_value = value;
}

void JsonWriter::SetFloat(float value) {
    const std::string shortest = fmt::format("{}", value);
    double widened = 0;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    *_value = widened;
}

void JsonWriter::SetString(std::string_view value) {
    *_value = value;
}

void JsonWriter::BeginArray() {
    *_value = Json::array();
}

JsonWriter JsonWriter::AddElement() {
    return JsonWriter(_value->emplace_back(), _typeNames);
}

void JsonWriter::BeginObject() {
    *_value = Json::object();
}

JsonWriter JsonWriter::AddMember(std::string_view name) {
    return JsonWriter((*_value)[std::string(name)], _typeNames);
}

void JsonWriter::WriteObject(const void* object, const Type& type, const Type* declared) {
    BeginObject();
    if (_typeNames && &type != declared) {
        AddMember(TypeKey).SetString(type.Tag().empty() ? type.FullName() : type.Tag());
    }
    type.Visit(const_cast<void*>(object), [this](const Type& declaring, void* self) {
        for (const Type::Field& field : declaring.Fields()) {
            field.write(field.member.In(self), AddMember(field.name));
        }
    });
}

namespace Detail {

void ReadText(std::string_view text, JsonSource::Kind kind, const std::function<void(const JsonReader&)>& read,
              std::size_t mostEntries, bool* cut) {
    bool anyCut = false;
    const Json json = mostEntries == std::numeric_limits<std::size_t>::max() ? ParseJson(text)
                                                                             : ParseJson(text, {}, mostEntries, anyCut);
    if (cut) {
        *cut = anyCut;
    }
    const JsonSource source{.kind = kind};
    read(JsonReader(json, source));
}

std::string WriteText(bool typeNames, const std::function<void(JsonWriter)>& write) {
    Json json;
    write(JsonWriter(json, typeNames));
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Detail
}  // namespace Engine
