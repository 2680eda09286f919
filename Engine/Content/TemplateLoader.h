#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Content/Json.h"

namespace Engine {

class Component;

/// Builds the tree of objects that a template or scene file describes.
///
///     {
///       "include": "./Fruit.json",
///       "position": [0, -2.5], "rotation": 15, "scale": 1.2, "active": true, "tag": "Knife", "layer": 0,
///       "SpriteRenderer": {"sprite": "./melon.svg"},
///       "children": {"Seeds": {...}}
///     }
///
/// Keys in lower case are the object's own. The others are its components, in order; a second one of a type is
/// "Type#2". "include" starts the object as another template's root, and the rest overrides that: components and
/// children that exist already are changed field by field, and others are added.
///
/// A reference names an object of the file it is written in: "/" is the file's root, "." the object itself,
/// "./Child" and "../Sibling" start from it, and "Melon/Seeds" starts from the root or, when the root has no such
/// child, from the one object of that name anywhere in the file. "Melon:Type#2" picks one of several components.
class TemplateLoader {
public:
    /// Makes the objects and their components, so that references to any of them can be resolved.
    explicit TemplateLoader(const AssetFile& file);
    ~TemplateLoader();

    const std::shared_ptr<SceneObject>& Root() const { return _root; }

    /// Sets the components' fields, which may load other files.
    void ReadFields();

    /// The object at a path written in the place that `reader` stands on.
    static SceneObject& FindObject(const JsonReader& reader, std::string_view path);

    /// The component that "Type" or "Type#2" names, or null.
    static Component* FindComponent(const JsonReader& reader, const SceneObject& object, std::string_view key);

private:
    struct Settings {
        Component* component;
        JsonReader reader;
    };

    void Include(SceneObject& object, const AssetFile& file);
    void Build(SceneObject& object, const JsonReader& node);
    void AddSettings(SceneObject& object, const std::string& key, const JsonReader& reader);

    std::shared_ptr<SceneObject> _root;
    std::map<std::string, std::unique_ptr<Json>> _documents;
    std::deque<JsonSource> _sources;
    std::vector<std::string> _including;
    std::vector<Settings> _settings;  ///< An included file's come before those that override them.
    std::size_t _objectCount = 0;     ///< A count of the objects built so far, to stop a runaway template.
};

}  // namespace Engine
