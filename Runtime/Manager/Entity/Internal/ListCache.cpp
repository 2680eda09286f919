/*
 * Keeps a dense vector and a map from each object's address to its position in step, so neither
 * lookup nor removal has to search.
 */
#include "Runtime/Manager/Entity/Internal/ListCache.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace Engine;

namespace Zorvane::Internal {

void ListCache::AddItem(const Instance& item) {
    if (!_indices.try_emplace(IdentityOf(item), _items.size()).second) {
        Fail("Index exists", item);
    }
    _items.push_back(item);
}

void ListCache::RemoveItem(const Instance& item) {
    const auto removed = _indices.extract(IdentityOf(item));
    if (!removed) {
        Fail("Index not exists", item);
    }
    // Removing A from A, B, C moves C to position 0 and must re-point its index there. Removing C
    // skips this, as the last item leaves no gap.
    if (const std::size_t index = removed.mapped(); index + 1 < _items.size()) {
        _items[index] = std::move(_items.back());
        _indices[IdentityOf(_items[index])] = index;
    }
    _items.pop_back();
}

void ListCache::Fail(std::string_view problem, const Instance& item) const {
    throw std::out_of_range(
        fmt::format("{} item type={} cache type={}", problem, item.GetType().FullName(), _type.FullName()));
}

}  // namespace Zorvane::Internal
