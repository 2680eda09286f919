/*
 * Keeps its items in one vector laid out as a binary tree: the children of index i are at 2i + 1
 * and 2i + 2, and neither may precede its parent. Adding and removing restore that rule by swaps
 * along a single path, so the first item is at the front between calls.
 */
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Zorvane::Internal {

/// A binary heap of items that compare themselves: smallest first, or largest first when descending.
template <class T>
class PriorityQueue final {
public:
    explicit PriorityQueue(bool isDescending = false) : _isDescending(isDescending) {}

    PriorityQueue(std::size_t capacity, bool isDescending) : _isDescending(isDescending) { _items.reserve(capacity); }

    PriorityQueue(std::span<const T> collection, bool isDescending) : PriorityQueue(collection.size(), isDescending) {
        for (const T& item : collection) {
            Enqueue(item);
        }
    }

    int Count() const { return static_cast<int>(_items.size()); }
    void Clear() { _items.clear(); }

    const T& Peek() const {
        if (_items.empty()) {
            throw std::logic_error("Queue is empty.");
        }
        return _items.front();
    }

    void Enqueue(T item) {
        _items.push_back(std::move(item));
        // The new item climbs while it precedes its parent: from index 5 it is compared with index
        // 2, then with 0.
        for (std::size_t at = _items.size() - 1; at > 0 && Precedes(at, (at - 1) / 2); at = (at - 1) / 2) {
            std::swap(_items[at], _items[(at - 1) / 2]);
        }
    }

    T Dequeue() {
        // On an empty queue Peek throws here, before front and back are used.
        T first = Peek();
        std::swap(_items.front(), _items.back());
        _items.pop_back();
        for (std::size_t at = 0, child = 1; child < _items.size(); at = child, child = 2 * child + 1) {
            // Takes the child that comes first, because it will become the other one's parent.
            if (child + 1 < _items.size() && Precedes(child + 1, child)) {
                ++child;
            }
            if (!Precedes(child, at)) {
                break;
            }
            std::swap(_items[at], _items[child]);
        }
        return first;
    }

private:
    // Strict both ways, so equal items never swap on a comparison, and their order of arrival is
    // not guaranteed.
    bool Precedes(std::size_t a, std::size_t b) const {
        return _isDescending ? _items[b] < _items[a] : _items[a] < _items[b];
    }

    std::vector<T> _items;
    bool _isDescending;
};

}  // namespace Zorvane::Internal
