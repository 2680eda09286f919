/*
 * Builds a detached object tree from a template file and the files it includes, in two passes. The
 * constructor creates objects and components and sets plain properties such as position, while
 * component settings are queued in `_settings`. `ReadFields` then fills the components, when the
 * whole tree exists, so a reference can name an object written later in the file. Includes are
 * built before the including object's own members, so the including file overrides what it
 * includes.
 */
#include "Engine/Content/TemplateLoader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <set>

#include "Engine/Scene/Component.h"

namespace Engine {
namespace {

/// Includes multiply, so a few small files could otherwise ask for more objects than memory holds.
constexpr std::size_t MostObjects = 100'000;

// A single number turns about the z axis: 90 becomes (0, 0, 90).
Vector3 ReadRotation(const JsonReader& reader) {
    return reader.IsNumber() ? Vector3(0, 0, reader.AsFloat()) : ReadValue<Vector3>(reader);
}

Vector3 ReadScale(const JsonReader& reader) {
    if (reader.IsNumber()) {
        return Vector3(reader.AsFloat());
    }
    // Two numbers leave the depth unscaled: [2, 3] becomes (2, 3, 1).
    return reader.Size() == 2 ? Vector3(ReadValue<Vector2>(reader), 1) : ReadValue<Vector3>(reader);
}

void ReadProperty(SceneObject& object, const std::string& key, const JsonReader& value) {
    if (key == "position") {
        object.SetLocalPosition(ReadValue<Vector3>(value));
    } else if (key == "rotation") {
        object.SetLocalEulerAngles(ReadRotation(value));
    } else if (key == "scale") {
        object.SetLocalScale(ReadScale(value));
    } else if (key == "active") {
        object.SetActive(value.AsBool());
    } else if (key == "tag") {
        object.SetTag(value.AsString());
    } else if (key == "layer") {
        object.SetLayer(static_cast<int>(value.AsInteger(0, SceneObject::LayerCount - 1)));
    } else {
        value.Fail("an object has include, position, rotation, scale, active, tag, layer, children and components");
    }
}

const Type& ComponentTypeOf(const JsonReader& reader, std::string_view key) {
    // The part after "#" tells apart several components of one type: "Sprite#2" looks up "Sprite".
    // Without "#", the whole key is the name.
    const std::string_view name = key.substr(0, key.find('#'));
    const Type* type = nullptr;
    reader.Blame([&] { type = Type::Find(name); });
    if (!type || !type->Is(TypeOf<Component>())) {
        reader.Fail(fmt::format("unknown component type \"{}\"", name));
    }
    return *type;
}

// Searches depth first, below matches too, and leaves out `parent` itself. It gathers all matches
// so that the caller can detect an ambiguous name.
void CollectNamed(const SceneObject& parent, std::string_view name, std::vector<SceneObject*>& found) {
    for (SceneObject* child : parent.Children()) {
        if (child->Name() == name) {
            found.push_back(child);
        }
        CollectNamed(*child, name, found);
    }
}

}  // namespace

TemplateLoader::TemplateLoader(const AssetFile& file) : _root(SceneObject::CreateDetached(file.location.stem())) {
    Include(*_root, file);
}

TemplateLoader::~TemplateLoader() = default;

void TemplateLoader::ReadFields() {
    // Settings are applied in the order they were queued, so those of an included file come first
    // and later ones override them field by field.
    for (const auto& [component, reader] : _settings) {
        reader.ReadFields(dynamic_cast<void*>(component), component->GetType());
    }
    std::set<Component*> validated;
    // Validation waits for the final values, as an included file may be incomplete by itself.
    // Going backwards checks each component once and blames the last settings that touched it.
    for (auto settings = _settings.rbegin(); settings != _settings.rend(); ++settings) {
        if (Component* component = settings->component; validated.insert(component).second) {
            settings->reader.Blame([&] { component->GetType().Validate(dynamic_cast<void*>(component)); });
        }
    }
}

void TemplateLoader::Include(SceneObject& object, const AssetFile& file) {
    // Looks at the chain of open includes, not at all files seen, so two sibling objects may
    // include the same file.
    if (std::ranges::find(_including, file.path) != _including.end()) {
        throw std::invalid_argument(file.path + " includes itself");
    }
    // Parsed once per loader and kept, because the queued readers point into the document until
    // `ReadFields` is done.
    auto& document = _documents[file.path];
    if (!document) {
        document = std::make_unique<Json>(ParseJson(file.ReadAll(), file.path));
    }
    _including.push_back(file.path);
    // Each include gets its own source with `object` as root, so references in the included file
    // are looked up from the object that includes it.
    Build(object, JsonReader(*document, _sources.emplace_back(JsonSource{.file = file.path, .root = &object})));
    _including.pop_back();
}

void TemplateLoader::Build(SceneObject& object, const JsonReader& node) {
    // Counts calls, so an object with an include counts once for itself and again for the included
    // file's top level.
    if (++_objectCount > MostObjects) {
        node.Fail("the template has too many objects");
    }
    // Handled ahead of the other members wherever it is written, so that they override it.
    if (node.Has("include")) {
        const JsonReader path = node.Member("include");
        path.Blame([&] { Include(object, Resources::Find(path.AsPath())); });
    }
    node.ForEachMember([&](const std::string& key, const JsonReader& value) {
        if (key == "children") {
            value.ForEachMember([&](const std::string& name, const JsonReader& childNode) {
                if (name.empty() || name.starts_with('.') || name.find_first_of("/:") != std::string::npos) {
                    childNode.Fail("a name cannot be empty, start with a dot, or hold \"/\" or \":\"");
                }
                // A child that an include has already made is extended, not duplicated.
                SceneObject* existing = object.Find(name);
                Build(existing ? *existing : SceneObject::Create(name, &object), childNode);
            });
        } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
            AddSettings(object, key, value);
        } else if (key != "include") {
            ReadProperty(object, key, value);
        }
    });
}

void TemplateLoader::AddSettings(SceneObject& object, const std::string& key, const JsonReader& reader) {
    Component* component = FindComponent(reader, object, key);
    if (!component) {
        reader.Blame([&] { component = &object.AddComponent(ComponentTypeOf(reader, key)); });
    }
    // The queued reader keeps a pointer to its source, so the copy must stay in place until
    // `ReadFields`. Each has its own `self`, from which paths starting with a dot are resolved.
    JsonSource& source = _sources.emplace_back(reader.Source());
    source.self = &object;
    _settings.push_back({component, JsonReader(reader.Value(), source, reader.Place())});
}

SceneObject& TemplateLoader::FindObject(const JsonReader& reader, std::string_view path) {
    const JsonSource& source = reader.Source();
    if (!source.root) {
        reader.Fail("outside a template, a reference must be a template's path ending in .json");
    }
    SceneObject* found = nullptr;
    // A leading dot starts at the component's own object. Otherwise the first name is tried from
    // the root, and failing that anywhere below it, where it must be unique: for "Arm/Hand", a
    // single "Arm" at any depth is found and "/Hand" is looked up from it.
    if (path.starts_with('.')) {
        found = source.self->Find(path);
    } else if (const std::string_view first = path.substr(0, path.find('/')); source.root->Find(first)) {
        found = source.root->Find(path);
    } else {
        std::vector<SceneObject*> named;
        CollectNamed(*source.root, first, named);
        if (named.size() > 1) {
            reader.Fail(fmt::format("several objects are named \"{}\"", first));
        }
        found = named.empty() ? nullptr : named.front()->Find(path.substr(first.size()));
    }
    // An empty path is refused here, whatever the search returned for it.
    if (!found || path.empty()) {
        reader.Fail(fmt::format("there is no object \"{}\"", path));
    }
    return *found;
}

Component* TemplateLoader::FindComponent(const JsonReader& reader, const SceneObject& object, std::string_view key) {
    const Type& type = ComponentTypeOf(reader, key);
    const auto hash = key.find('#');
    int remaining =
        hash == std::string_view::npos ? 1 : Detail::ReadIntegerKey(std::string(key.substr(hash + 1)), reader);
    for (Component* component : object.GetComponents<Component>()) {
        // Compares exact types, so a derived component does not count. The countdown moves on a
        // type match alone: for "#2" the first match lowers it from 2 to 1 and the second is
        // returned.
        if (&component->GetType() == &type && remaining-- == 1) {
            return component;
        }
    }
    return nullptr;
}

}  // namespace Engine
