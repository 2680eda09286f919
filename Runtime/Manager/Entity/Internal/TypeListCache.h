#pragma once

#include <ranges>
#include <unordered_map>

#include "Runtime/Manager/Entity/Internal/ListCache.h"

namespace Zorvane::Internal {

/// One list for each type that objects are filed under.
class ITypeListCache {
public:
    virtual ~ITypeListCache() = default;

    /// The cache's own list, which later additions and removals change in place.
    virtual const std::vector<Engine::Instance>& GetItems(const Engine::Type& type) = 0;
    virtual void AddItem(const Engine::Type& type, const Engine::Instance& item) = 0;
    virtual void RemoveItem(const Engine::Type& type, const Engine::Instance& item) = 0;
};

/// Keyed by the type itself, so two types that share a short name keep their lists apart.
class TypeListCache final : public ITypeListCache {
public:
    const std::vector<Engine::Instance>& GetItems(const Engine::Type& type) override { return ListOf(type).GetItems(); }
    void AddItem(const Engine::Type& type, const Engine::Instance& item) override { ListOf(type).AddItem(item); }
    void RemoveItem(const Engine::Type& type, const Engine::Instance& item) override { ListOf(type).RemoveItem(item); }

private:
    IListCache& ListOf(const Engine::Type& type) { return _caches.try_emplace(&type, type).first->second; }

    std::unordered_map<const Engine::Type*, ListCache> _caches;
};

namespace TypeListCacheExtensions {

/// A view of the cache's own list.
template <class T>
auto GetItems(ITypeListCache& cache) {
    return cache.GetItems(Engine::TypeOf<T>()) |
           std::views::transform([](const Engine::Instance& item) { return item.As<T>(); });
}

template <class T>
void AddItem(ITypeListCache& cache, const std::shared_ptr<T>& item) {
    cache.AddItem(Engine::TypeOf<T>(), item);
}

template <class T>
void RemoveItem(ITypeListCache& cache, const std::shared_ptr<T>& item) {
    cache.RemoveItem(Engine::TypeOf<T>(), item);
}

}  // namespace TypeListCacheExtensions
}  // namespace Zorvane::Internal
