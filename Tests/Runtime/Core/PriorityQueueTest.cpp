/*
 * Empties three kinds of priority queue and compares the order in which items leave, including
 * ties, repeated items and replaced slots. They differ at the edges: taking from the empty heap or
 * sorted queue throws, while the indexed queue answers a zero.
 */
#include <random>

#include "Runtime/Core/HeapPriorityQueue.h"
#include "Runtime/Core/IndexedPriorityQueue.h"
#include "Runtime/Core/PriorityQueue.h"
#include "Tests/Support/EngineTest.h"

using namespace Zorvane;
using namespace Zorvane::Internal;

namespace {

template <class Queue>
std::string Drain(Queue& queue) {
    std::string order;
    while (queue.Count() > 0) {
        order += queue.Dequeue();
    }
    return order;
}

TEST(HeapPriorityQueueTest, QueueingAnItemAgainMovesIt) {
    // Queueing an item a second time replaces its priority, up or down, and adds no second entry.
    // In the last case a binary heap explains ulrd: once u leaves, the last entry l moves to the
    // root and, being equal, stays there; then r does the same.
    const std::pair<std::vector<std::pair<char, float>>, std::string> cases[] = {
        {{{'a', 5}, {'b', 3}, {'c', 4}}, "bca"},
        {{{'a', 5}, {'b', 3}, {'a', 1}}, "ab"},
        {{{'a', 5}, {'b', 3}, {'b', 9}}, "ab"},
        {{{'a', 1}, {'b', 1}, {'a', 1}}, "ab"},
        {{{'u', 1}, {'d', 1}, {'r', 1}, {'l', 1}}, "ulrd"},  // The path finders' tie order.
    };
    // One queue runs through all cases, so an item left behind would show up in the next.
    HeapPriorityQueue<char> queue;
    for (const auto& [entries, expected] : cases) {
        for (const auto& [item, priority] : entries) {
            queue.Enqueue(item, priority);
        }
        EXPECT_EQ(Drain(queue), expected);
    }
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
}

TEST(PriorityQueueTest, SortsEitherWay) {
    const std::string letters = "plumwick";
    PriorityQueue<char> ascending(letters, false);
    PriorityQueue<char> descending(letters, true);
    EXPECT_EQ(Drain(ascending), "ciklmpuw");
    EXPECT_EQ(Drain(descending), "wupmlkic");
    EXPECT_THAT([&] { ascending.Dequeue(); }, ThrowsWith("Queue is empty."));
}

TEST(IndexedPriorityQueueTest, PopsInOrderAfterSlotsWereReplaced) {
    constexpr int Size = 50;
    // The fixed seed gives the same numbers on each platform, as the standard defines this
    // generator's output.
    std::mt19937 random(1);
    std::vector<unsigned> values(Size);
    IndexedPriorityQueue<unsigned> queue(Size);
    for (int slot = 0; slot < Size; ++slot) {
        queue.Insert(slot, random() % 100);
    }
    for (int slot = 0; slot < Size; ++slot) {
        queue.Set(slot, values[slot] = random() % 100);
    }
    // Both refusals must leave the queue as it was, since the loop below expects just the 50
    // second draws.
    EXPECT_THROW(queue.Insert(3, 0), std::logic_error);
    EXPECT_THROW(queue.Set(Size, 0), std::out_of_range);

    std::ranges::sort(values);
    for (const unsigned value : values) {
        EXPECT_EQ(queue.Top(), value);
        EXPECT_EQ(queue.Pop(), value);
    }
    EXPECT_EQ(queue.Pop(), 0u);
    EXPECT_EQ(queue.Count(), 0);
}

}  // namespace
