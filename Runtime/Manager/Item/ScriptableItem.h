#pragma once

#include <memory>
#include <string>

#include "Engine/Content/Asset.h"
#include "Runtime/Manager/Item/IItem.h"

namespace Zorvane {

/// The base of every item definition, so that any of them can stand where content asks for an item.
class ScriptableItem : public Engine::Asset, public virtual IItem {
public:
    static void Describe(Engine::TypeBuilder<ScriptableItem>& type);

    /// The display name; it hides the name of the asset's file.
    std::string Name() const override = 0;
};

/// The item that a field of an asset refers to. Throws when the field was left empty.
const ScriptableItem& RequireItem(const std::shared_ptr<ScriptableItem>& item);

/// An item that is no more than its id, name and description.
class ScriptableItemImpl final : public ScriptableItem {
public:
    static void Describe(Engine::TypeBuilder<ScriptableItemImpl>& type);

    std::string Id() const override { return _id; }
    std::string Name() const override { return _name; }
    std::string Description() const override { return _description; }

private:
    void Validate() const;

    std::string _id;
    std::string _name;
    std::string _description;
};

}  // namespace Zorvane
