/*
 * Records the actions that a LazyArray runs as strings in one list, so that order and data can be
 * compared together. Changes made under a lock or inside Defer are queued first, and the tests
 * check what is left of that queue once it runs.
 */
#include "Runtime/Algorithm/LazyArray.h"
#include "Tests/Support/EngineTest.h"

using namespace Zorvane;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LazyArrayTest : public EngineTest {
protected:
    std::vector<std::string> applied;
    // Called before the add is recorded, so a throw here leaves no entry in the list.
    std::function<void(char)> afterAdd = [](char) {};
    LazyArray<char, int> array{[this](char key, int data) {
                                   afterAdd(key);
                                   applied.push_back(fmt::format("+{}{}", key, data));
                               },
                               [this](char key) { applied.push_back(fmt::format("-{}", key)); }};
};

TEST_F(LazyArrayTest, ChangesWaitUntilEveryLockIsGoneAndTheQueueIsProcessed) {
    array.Add('a', 1);
    EXPECT_THAT(std::exchange(applied, {}), ElementsAre("+a1"));

    array.Lock();
    array.Defer([&] {
        array.Add('b', 2);
        array.Remove('a');
        array.Add('c', 3);
    });
    // The last lock goes here, yet the queue stays as it is until Process is called.
    array.Unlock();
    EXPECT_THAT(applied, IsEmpty());
    EXPECT_TRUE(array.HasCommand());
    array.Process();
    EXPECT_THAT(applied, ElementsAre("+b2", "-a", "+c3"));
}

TEST_F(LazyArrayTest, PendingChangesOfOneKeyCancelEachOther) {
    // "+" adds with the step's number as its data, "-" removes and "0" clears.
    const std::pair<std::string, std::vector<std::string>> cases[] = {{"+-", {}},     {"-+", {}},       {"++", {"+k0"}},
                                                                      {"--", {"-k"}}, {"+-+", {"+k2"}}, {"+0", {}},
                                                                      {"-0", {"-k"}}, {"+0+", {"+k2"}}};
    for (const auto& [steps, expected] : cases) {
        // No outer lock is held, so the queue has run when Defer returns. In "+-+" the first two
        // steps cancel and the third counts as new, hence data 2, while "++" keeps the first data,
        // 0. Clear drops a pending add but not a pending removal.
        array.Defer([&] {
            for (int number = 0; const char step : steps) {
                step == '+' ? array.Add('k', number) : step == '-' ? array.Remove('k') : array.Clear();
                ++number;
            }
        });
        EXPECT_EQ(std::exchange(applied, {}), expected) << steps;
    }
}

TEST_F(LazyArrayTest, WhatAnActionAddsComesAfterItAndAnActionThatThrowsLeavesNoLock) {
    afterAdd = [&](char key) {
        if (key == 'a') {
            // Run at once, this would record "+b2" before "+a1".
            array.Add('b', 2);
        } else if (key == 'x') {
            throw std::runtime_error("refused");
        }
    };
    EXPECT_THAT([&] { array.Add('x', 0); }, ThrowsWith("refused"));
    // A lock left behind by the throw would keep this add queued and the list empty.
    array.Add('a', 1);
    EXPECT_THAT(applied, ElementsAre("+a1", "+b2"));
}

}  // namespace
