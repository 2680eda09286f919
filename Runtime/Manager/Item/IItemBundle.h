#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Zorvane {

/// An amount of an item.
class IItemBundle {
public:
    virtual ~IItemBundle() = default;

    virtual std::string Id() const = 0;
    virtual int Amount() const = 0;
};

/// A bundle as a plain value, which is how the services hand out costs, gains and rewards.
class ItemBundle final : public IItemBundle {
public:
    ItemBundle(std::string id, int amount) : _id(std::move(id)), _amount(amount) {}
    explicit ItemBundle(const IItemBundle& bundle) : ItemBundle(bundle.Id(), bundle.Amount()) {}

    std::string Id() const override { return _id; }
    int Amount() const override { return _amount; }

    bool operator==(const ItemBundle& other) const { return _id == other._id && _amount == other._amount; }

private:
    std::string _id;
    int _amount;  ///< Of the item.
};

using ItemBundles = std::vector<ItemBundle>;

}  // namespace Zorvane
