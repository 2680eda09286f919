#pragma once

#include <unordered_map>
#include <vector>

#include "Engine/Core/Type.h"

namespace Zorvane::Internal {

/// A list of objects of one type, each in it once.
class IListCache {
public:
    virtual ~IListCache() = default;

    virtual const std::vector<Engine::Instance>& GetItems() const = 0;

    /// Adding an item that is in the list, or removing one that is not, is an error and changes nothing.
    virtual void AddItem(const Engine::Instance& item) = 0;
    virtual void RemoveItem(const Engine::Instance& item) = 0;
};

/// Adds and removes in constant time: the last item moves into the place of a removed one.
class ListCache final : public IListCache {
public:
    explicit ListCache(const Engine::Type& type) : _type(type) {}

    const std::vector<Engine::Instance>& GetItems() const override { return _items; }
    void AddItem(const Engine::Instance& item) override;
    void RemoveItem(const Engine::Instance& item) override;

private:
    const void* IdentityOf(const Engine::Instance& item) const { return item.As(_type).get(); }
    [[noreturn]] void Fail(std::string_view problem, const Engine::Instance& item) const;

    const Engine::Type& _type;
    std::vector<Engine::Instance> _items;
    std::unordered_map<const void*, std::size_t> _indices;
};

}  // namespace Zorvane::Internal
