#pragma once

#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zorvane {

/// Hands out its items lowest priority first.
template <class T>
class IPriorityQueue {
public:
    virtual ~IPriorityQueue() = default;

    virtual int Count() const = 0;
    virtual void Clear() = 0;
    virtual void Enqueue(const T& item, float priority) = 0;
    virtual T Dequeue() = 0;
    virtual const T& Peek() const = 0;
};

/// A binary heap that holds each item once: queueing it again changes its priority in place.
///
/// The order of equal priorities decides which of several shortest paths a finder answers, so it must not change.
/// `ItemToIndex` decides which items are the same; it needs `contains`, `operator[]`, `erase` and `clear`, and must not
/// move a value while its key stays: each entry keeps where its own index lies, so that moving entries through the heap
/// looks nothing up.
template <class T, class ItemToIndex = std::unordered_map<T, int>>
class HeapPriorityQueue final : public IPriorityQueue<T> {
public:
    explicit HeapPriorityQueue(std::size_t capacity = 0, ItemToIndex itemToIndex = {})
        : _itemToIndex(std::move(itemToIndex)) {
        _heap.reserve(capacity);
        if constexpr (requires { _itemToIndex.reserve(capacity); }) {
            _itemToIndex.reserve(capacity);
        }
    }

    int Count() const override { return static_cast<int>(_heap.size()); }

    void Clear() override {
        _itemToIndex.clear();
        _heap.clear();
    }

    void Enqueue(const T& item, float priority) override {
        const bool isQueued = _itemToIndex.contains(item);
        Insert(item, priority, _itemToIndex[item], isQueued);
    }

    /// The same, for a caller that has the item's value in `ItemToIndex` at hand, `slot`, and knows whether the item is
    /// queued.
    void Enqueue(const T& item, float priority, int& slot, bool isQueued) { Insert(item, priority, slot, isQueued); }

    T Dequeue() override {
        T top = Peek();
        _itemToIndex.erase(top);
        Entry last = std::move(_heap.back());
        _heap.pop_back();
        if (!_heap.empty()) {
            SiftDown(0, std::move(last));
        }
        return top;
    }

    const T& Peek() const override {
        if (_heap.empty()) {
            throw std::out_of_range("Queue is empty.");
        }
        return _heap.front().item;
    }

private:
    struct Entry {
        T item;
        float priority;  ///< The lowest comes out first.
        int* index;      ///< Its value in `_itemToIndex`.
    };

    void Insert(const T& item, float priority, int& slot, bool isQueued) {
        if (!isQueued) {
            _heap.push_back({item, priority, &slot});
            SiftUp(Count() - 1, _heap.back());
        } else if (const int index = slot; priority < _heap[index].priority) {
            SiftUp(index, {_heap[index].item, priority, &slot});
        } else {
            SiftDown(index, {_heap[index].item, priority, &slot});
        }
    }

    /// These two move a hole through the heap until `entry` fits in it.
    void SiftUp(int hole, Entry entry) {
        Entry* heap = _heap.data();
        while (hole > 0) {
            const int parent = (hole - 1) / 2;
            if (heap[parent].priority <= entry.priority) {
                break;
            }
            Place(heap, hole, std::move(heap[parent]));
            hole = parent;
        }
        Place(heap, hole, std::move(entry));
    }

    void SiftDown(int hole, Entry entry) {
        Entry* heap = _heap.data();
        const int count = Count();
        for (int child = 2 * hole + 1; child < count; child = 2 * hole + 1) {
            if (child + 1 < count) {
                // As a sum rather than a branch: which child is the lower is anyone's guess.
                child += static_cast<int>(heap[child + 1].priority < heap[child].priority);
            }
            if (entry.priority <= heap[child].priority) {
                break;
            }
            Place(heap, hole, std::move(heap[child]));
            hole = child;
        }
        Place(heap, hole, std::move(entry));
    }

    static void Place(Entry* heap, int index, Entry&& entry) {
        *entry.index = index;
        heap[index] = std::move(entry);
    }

    ItemToIndex _itemToIndex;
    std::vector<Entry> _heap;
};

}  // namespace Zorvane
