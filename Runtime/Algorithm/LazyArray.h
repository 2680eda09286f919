#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

#include "Engine/Core/ScopeExit.h"

namespace Zorvane {

/// Stands in front of a container that its owner walks while callbacks run. While it is locked, additions and
/// removals wait in a queue, where an addition and a removal of one key cancel each other.
template <class Key, class Data>
class ILazyArray {
public:
    virtual ~ILazyArray() = default;

    virtual bool IsLocked() const = 0;
    virtual bool HasCommand() const = 0;

    /// Locks nest. Unlocking applies nothing: the owner calls `Process` when it has finished walking.
    virtual void Lock() = 0;
    virtual void Unlock() = 0;

    virtual void Add(Key key, Data data) = 0;
    virtual void Remove(Key key) = 0;

    /// Cancels the pending additions. Pending removals stay.
    virtual void Clear() = 0;

    /// Applies the queue in order, unless it is locked.
    virtual void Process() = 0;

    /// Runs `walk` under the lock and then applies what it queued, also when it throws.
    template <class Walk>
    void Defer(Walk walk) {
        Lock();
        try {
            walk();
        } catch (...) {
            Unlock();
            Process();
            throw;
        }
        Unlock();
        Process();
    }
};

/// Holds no items itself: the two actions change the owner's container.
template <class Key, class Data>
class LazyArray final : public ILazyArray<Key, Data> {
public:
    LazyArray(std::function<void(Key, Data)> adder, std::function<void(Key)> remover)
        : _adder(std::move(adder)), _remover(std::move(remover)) {}

    bool IsLocked() const override { return _locker > 0; }
    bool HasCommand() const override { return !_commands.empty(); }
    void Lock() override { ++_locker; }
    void Unlock() override { --_locker; }

    void Add(Key key, Data data) override {
        if (_removingItems.erase(key) == 0) {
            Enqueue(_addingItems, std::move(key), std::move(data));
        }
    }

    void Remove(Key key) override {
        if (_addingItems.erase(key) == 0) {
            Enqueue(_removingItems, std::move(key), std::nullopt);
        }
    }

    void Clear() override { _addingItems.clear(); }

    void Process() override {
        while (HasCommand() && !IsLocked()) {
            Command command = std::move(_commands.front());
            _commands.pop_front();
            // What the owner's action adds or removes goes behind the commands that are waiting.
            Lock();
            const Engine::ScopeExit unlock([this] { Unlock(); });
            Run(std::move(command));
        }
    }

private:
    struct Command {
        std::uint64_t number;  ///< Its place in the order of commands, from 1.
        Key key;
        std::optional<Data> data;  ///< Empty for a removal.
    };

    /// The number of the one command that counts for each key; the key's others are cancelled or repeated ones.
    using Pending = std::unordered_map<Key, std::uint64_t>;

    void Enqueue(Pending& pending, Key key, std::optional<Data> data) {
        pending.try_emplace(key, ++_commandCount);
        _commands.push_back({_commandCount, std::move(key), std::move(data)});
        Process();
    }

    void Run(Command command) {
        Pending& pending = command.data ? _addingItems : _removingItems;
        const auto found = pending.find(command.key);
        if (found == pending.end() || found->second != command.number) {
            return;
        }
        pending.erase(found);
        if (command.data) {
            _adder(std::move(command.key), *std::move(command.data));
        } else {
            _remover(std::move(command.key));
        }
    }

    std::function<void(Key, Data)> _adder;
    std::function<void(Key)> _remover;
    Pending _addingItems;
    Pending _removingItems;
    std::deque<Command> _commands;
    std::uint64_t _commandCount = 0;  ///< A count of the commands ever queued.
    int _locker = 0;                  ///< A count of the locks held.
};

}  // namespace Zorvane
