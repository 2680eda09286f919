#pragma once

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Zorvane::Internal {

/// Keeps objects in numbered slots and hands them out smallest first. A queued slot's object can be replaced.
template <class T, class Less = std::less<T>>
class IndexedPriorityQueue final {
public:
    explicit IndexedPriorityQueue(int maxSize, Less less = {}) : _less(std::move(less)) { Resize(maxSize); }

    int Count() const { return _count; }

    /// Also drops every object.
    void Resize(int maxSize) {
        if (maxSize < 0) {
            throw std::out_of_range("A queue cannot have a negative size");
        }
        _objects.assign(maxSize, T{});
        _heap.assign(_objects.size() + 1, 0);
        _heapInverse.assign(maxSize, 0);
        _count = 0;
    }

    void Clear() { _count = 0; }

    const T& operator[](int index) const { return _objects.at(index); }

    void Insert(int index, T value) {
        if (IsQueued(index)) {
            throw std::logic_error("The slot is already queued");
        }
        _objects[index] = std::move(value);
        _heap[++_count] = index;
        _heapInverse[index] = _count;
        SortUpward(index);
    }

    const T& Top() const {
        if (_count == 0) {
            throw std::logic_error("Queue is empty.");
        }
        return _objects[_heap[1]];
    }

    /// An empty queue answers `T{}`.
    T Pop() {
        if (_count == 0) {
            return T{};
        }
        const int top = _heap[1];
        Swap(1, _count--);
        SortDownward(_heap[1]);
        return _objects[top];
    }

    /// These three only store the object when its slot is not queued.
    void Set(int index, T value) {
        if (_less(_objects.at(index), value)) {
            IncreaseIndex(index, std::move(value));
        } else {
            DecreaseIndex(index, std::move(value));
        }
    }

    void DecreaseIndex(int index, T value) {
        _objects.at(index) = std::move(value);
        if (IsQueued(index)) {
            SortUpward(index);
        }
    }

    void IncreaseIndex(int index, T value) {
        _objects.at(index) = std::move(value);
        if (IsQueued(index)) {
            SortDownward(index);
        }
    }

private:
    bool IsQueued(int index) const {
        const int position = _heapInverse.at(index);
        return position >= 1 && position <= _count && _heap[position] == index;
    }

    bool Precedes(int a, int b) const { return _less(_objects[_heap[a]], _objects[_heap[b]]); }

    void Swap(int a, int b) {
        std::swap(_heap[a], _heap[b]);
        _heapInverse[_heap[a]] = a;
        _heapInverse[_heap[b]] = b;
    }

    void SortUpward(int index) {
        for (int position = _heapInverse[index]; position > 1 && Precedes(position, position / 2); position /= 2) {
            Swap(position, position / 2);
        }
    }

    void SortDownward(int index) {
        for (int position = _heapInverse[index]; position <= _count / 2;) {
            int child = 2 * position;
            if (child < _count && Precedes(child + 1, child)) {
                ++child;
            }
            if (!Precedes(child, position)) {
                break;
            }
            Swap(position, child);
            position = child;
        }
    }

    int _count = 0;  ///< Items held.
    Less _less;
    std::vector<T> _objects;
    std::vector<int> _heap;         ///< The slots, at positions 1 to `_count`.
    std::vector<int> _heapInverse;  ///< Each queued slot's position.
};

}  // namespace Zorvane::Internal
