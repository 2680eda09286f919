#include <gtest/gtest.h>

#include "Engine/Core/Cast.h"

using namespace Engine;

namespace {

struct Base {
    virtual ~Base() = default;
    int base = 1;
};

struct Listener {
    virtual ~Listener() = default;
    int listener = 2;
};

struct Plain : Base {};
struct Both : Base, Listener {};
struct Later : Plain, Listener {};
struct Hidden : Base, private Listener {};  // Not one to the outside.

}  // namespace

// The same source and target types, cast again and again from objects of several dynamic types, must keep the answer
// and the pointer adjustment of each type, whatever type came first.
TEST(CastTest, EachDynamicTypeKeepsItsOwnAnswerAndAdjustment) {
    Plain plain;
    Both both;
    Later later;
    Hidden hidden;
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Cast<Listener>(static_cast<Base*>(&plain)), nullptr);
        EXPECT_EQ(Cast<Listener>(static_cast<Base*>(&both)), static_cast<Listener*>(&both));
        EXPECT_EQ(Cast<Listener>(static_cast<Base*>(&later)), static_cast<Listener*>(&later));
        EXPECT_EQ(Cast<Listener>(static_cast<Base*>(&hidden)), nullptr);
        EXPECT_EQ(Cast<Listener>(static_cast<Base*>(&later))->listener, 2);
        EXPECT_EQ(Cast<const Both>(static_cast<const Base*>(&both)), &both);
        EXPECT_EQ(Cast<Both>(static_cast<Base*>(nullptr)), nullptr);
    }
}
