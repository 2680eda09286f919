#pragma once

#include <string>
#include <utility>

namespace Zorvane {

/// A currency, a consumable, something to equip or a reward: whatever the economy counts.
class IItem {
public:
    virtual ~IItem() = default;

    virtual std::string Id() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Description() const = 0;
};

/// An item made in code.
class Item final : public IItem {
public:
    explicit Item(std::string id, std::string name = {}, std::string description = {})
        : _id(std::move(id)), _name(std::move(name)), _description(std::move(description)) {}

    std::string Id() const override { return _id; }
    std::string Name() const override { return _name; }
    std::string Description() const override { return _description; }

private:
    std::string _id;
    std::string _name;
    std::string _description;
};

}  // namespace Zorvane
