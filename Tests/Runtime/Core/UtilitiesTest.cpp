/*
 * Pins down weighted choice, array slices and bit packing with values computed by hand.
 * FixedRandom takes chance out of the choice by turning a draw into a given share of the range, so
 * that the borders between weights can be hit exactly.
 */
#include "Runtime/Core/ArrayUtils.h"
#include "Runtime/Core/BitPacking.h"
#include "Runtime/Core/RandomManager.h"
#include "Tests/Support/EngineTest.h"

using namespace Zorvane;
using testing::ElementsAre;

namespace {

/// Always draws the same share of the range.
struct FixedRandom : IRandomManager {
    explicit FixedRandom(float share) : share(share) {}
    int RandomInt(int from, int) override { return from; }
    float RandomFloat(float from, float to) override { return Engine::Math::Lerp(from, to, share); }

    float share;
};

using WeightedRandomTest = EngineTest;

TEST_F(WeightedRandomTest, OnlyPositiveWeightsAreChosenEvenByTheHighestDraw) {
    const auto choose = [](float share, const std::vector<float>& weights) {
        FixedRandom random(share);
        return RandomManagerExtensions::WeightedRandom(random, weights);
    };
    // The weights add up to 4. A share of 0.125 draws 0.5, inside the first weight; 0.25 draws 1,
    // its very end, which already belongs to the next positive weight. A share of 1 draws the full
    // 4 and must not fall to a trailing zero.
    EXPECT_EQ(choose(0.125f, {1, 0, 3}), 0);
    EXPECT_EQ(choose(0.25f, {1, 0, 3}), 2);
    EXPECT_EQ(choose(1, {1, 0, 3, 0}), 2);
    EXPECT_EQ(choose(0, {0, 0}), -1);
    EXPECT_EQ(choose(0, {}), -1);
}

TEST_F(WeightedRandomTest, MultipleChoicesNeverRepeatAndRunDry) {
    FixedRandom random(1);
    std::vector<WeightedItem<char>> items{{1, 'a'}, {1, 'b'}, {0, 'c'}};
    const auto choices = RandomManagerExtensions::WeightedRandomMultiple(random, 4, items);
    using testing::FieldsAre;
    EXPECT_THAT(choices, ElementsAre(FieldsAre(1, 'b'), FieldsAre(0, 'a'), FieldsAre(-1, 0), FieldsAre(-1, 0)));
    // A chosen item has its weight set to 0 in the caller's own list, so it cannot come up again;
    // places that stay open get the index -1.
    EXPECT_THAT(items, testing::Each(FieldsAre(0, testing::_)));
    EXPECT_THAT(TakeExceptions(), ElementsAre("Invalid count=4 items=3"));
}

TEST(ArrayUtilsTest, SubArrayCopiesARangeInsideTheArray) {
    const std::vector numbers{1, 2, 3, 4, 5};
    EXPECT_THAT(ArrayUtils::SubArray(numbers, 2), ElementsAre(3, 4, 5));
    EXPECT_THAT(ArrayUtils::SubArray(numbers, 1, 2), ElementsAre(2, 3));
    EXPECT_THROW(ArrayUtils::SubArray(numbers, 6), std::out_of_range);
    EXPECT_THROW(ArrayUtils::SubArray(numbers, 4, 2), std::out_of_range);
}

TEST(BitPackingTest, ValuesComeBackInTheOrderPushed) {
    // Earlier values take the lower bits: 1, then 5 << 1 = 10, then 2.5 with one decimal as 25 <<
    // 4 = 400, together 411.
    EXPECT_EQ(IntBitEncoder().Push(true).Push(5, 3).Push(2.5f, 1, 5).Value(), 411);
    IntBitDecoder decoder(411);
    // Asking for 32 bits gives 0 and uses none up, so the pops below still start at the first
    // value.
    EXPECT_EQ(decoder.PopInt(32), 0);
    EXPECT_TRUE(decoder.PopBoolean());
    EXPECT_EQ(decoder.PopInt(3), 5);
    EXPECT_EQ(decoder.PopFloat(1, 5), 2.5f);

    LongBitDecoder wide(LongBitEncoder().Push(1, 40).Push(0xffffff, 24).Value());
    EXPECT_EQ(wide.PopInt(40), 1);
    // These bits include the sign bit of the 64, and must still come back as a positive number.
    EXPECT_EQ(wide.PopInt(24), 0xffffff);
}

TEST(BitPackingTest, OversizedValuesKeepTheirLowBits) {
    // In 3 bits only 101 remains of the number, and the flag lands on the bit above: 5 + 8 = 13.
    EXPECT_EQ(IntBitEncoder().Push(std::int64_t{0x1'0000'0005}, 3).Push(true).Value(), 13);
    EXPECT_EQ(IntBitEncoder(33).Push(true).Value(), 2);
    EXPECT_EQ(LongBitEncoder(1).Push(INFINITY, 0, 8).Value(), -(std::int64_t{1} << 32));
}

}  // namespace
