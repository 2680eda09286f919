/*
 * Checks the store: purchases, nested bundles, direct balance changes and the reading of saved
 * records. Open writes the assets of two items with the given costs and gains, then starts a store
 * whose default balance is 10 gems. A purchase is checked in full before a balance changes; then
 * observers hear of the changes, and the record is saved at the end. The tests judge the outcome
 * by the returned error, the events sent and the saved text, which stays empty as long as nothing
 * has been written.
 */
#include <climits>

#include "Runtime/Manager/Store/StoreManagerConfig.h"
#include "Tests/Runtime/Manager/Store/EconomyTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;

namespace {

namespace Extensions = StoreManagerExtensions;

class StoreManagerTest : public EconomyTest {
protected:
    /// A store of coins, 10 gems, and the items "pack" and "box" with those fields.
    void Open(std::string_view pack, std::string_view box = {}) {
        // The store's item list refers to these assets by file name, so they must exist before it
        // starts.
        WriteItem("Pack", "pack", pack);
        WriteItem("Box", "box", box);
        StartEconomy(
            R"("_items": ["Coin", "Gem", "Pack", "Box"], "_defaultBalances": [{"_id": "gem", "_amount": 10}])");
        TakeSent();
    }

    // Costs all of the 10 gems a store opens with, so it can be bought once.
    static constexpr auto CoinsForGems =
        R"("_costs": [{"_id": "gem", "_amount": 10}], "_gains": [{"_id": "coin", "_amount": 100}])";
};

TEST_F(StoreManagerTest, APurchaseTellsTheItemThenTheStoreOfEachChangeAndSavesAtTheEnd) {
    Open(CoinsForGems);
    Lines heard;
    Store().AddObserver({.OnItemBalanceChanged = [&](IStoreItem& item, int balance, int delta) {
        heard.push_back(fmt::format("{} {} {}", item.Id(), balance, delta));
        // Still empty while the changes are being told, since the save comes after the last of
        // them.
        EXPECT_EQ(Saved("store_manager"), "");
    }});
    Store().GetItem("gem")->AddObserver({.OnBalanceChanged = [&](int balance, int delta) {
        heard.push_back(fmt::format("item {} {}", balance, delta));
    }});

    EXPECT_TRUE(Store().GetItem("pack")->Purchase().Success());
    // Costs go first, then the item itself, then its gains. The gem's own observer hears before
    // the store's, although it was added later.
    EXPECT_THAT(heard, ElementsAre("item 0 -10", "gem 0 -10", "pack 1 1", "coin 100 100"));
    EXPECT_THAT(Saved("store_manager"), HasSubstr("'balances':{'coin':100,'gem':0,'pack':1}"));
}

TEST_F(StoreManagerTest, NestedBundlesMultiplyAndOnlyLeafCostsMustBeCovered) {
    Open(R"("_costs": [{"_id": "box", "_amount": 1}, {"_id": "gem", "_amount": 1}],
            "_gains": [{"_id": "coin", "_amount": 1}, {"_id": "box", "_amount": 2}])",
         R"("_costs": [{"_id": "gem", "_amount": 2}], "_gains": [{"_id": "coin", "_amount": 5}])");
    // Costs are listed as they are met, so gem appears twice: 2 from the box and 1 from the pack.
    // Gains are summed: 1 coin plus 2 boxes of 5 makes 11.
    EXPECT_EQ(Store().GetAllCosts("pack"), (ItemBundles{{"box", 1}, {"gem", 2}, {"gem", 1}}));
    EXPECT_EQ(Store().GetAllGains("pack"), (ItemBundles{{"pack", 1}, {"coin", 11}, {"box", 2}}));
    // Gives the 2 of the box's gem entry, not the sum of 3. GetGains below lists the direct gains,
    // so coin is 1 there and the pack itself is left out.
    EXPECT_EQ(Extensions::GetCost(Store(), "pack", "gem"), 2);
    EXPECT_EQ(Extensions::GetGains(Store(), "pack"), (ItemBundles{{"coin", 1}, {"box", 2}}));

    // Three packs cost 3 x 3 = 9 of the 10 gems. They also cost 3 boxes, which nobody owns yet;
    // that is no obstacle, as a box is not a leaf. Gaining 6 boxes and paying 3 leaves 3.
    EXPECT_TRUE(Extensions::Purchase(Store(), "pack", 3).Success());
    EXPECT_THAT(Saved("store_manager"), HasSubstr("'balances':{'box':3,'coin':33,'gem':1,'pack':3}"));
}

TEST_F(StoreManagerTest, ARefusedPurchaseChangesAndReportsNothing) {
    Open(R"("_costs": [{"_id": "gem", "_amount": 6}, {"_id": "gem", "_amount": 6}])",
         R"("_gains": [{"_id": "gem", "_amount": 2147483640}])");
    // Either cost of 6 is covered by 10 gems, but their sum of 12 is not. The message uses the
    // display name of a known item and the id of an unknown one.
    EXPECT_EQ(Store().CanPurchase("pack").Error(), "Not enough Gem");
    EXPECT_EQ(Store().CanPurchase("hat").Error(), "Item hat not exist");
    EXPECT_TRUE(Store().CanPurchase("coin").Success());

    // One box would raise the gems to 10 + 2147483640, past the largest int, and two overflow in
    // the multiplication already. Size is judged before the balance: INT_MAX packs are too large
    // rather than not affordable.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"hat", 1, "Item hat not exist"},          {"pack", 1, "Not enough Gem"},
        {"pack", -1, "Amount cannot be negative"}, {"pack", INT_MAX, "Amount is too large"},
        {"box", 2, "Amount is too large"},         {"box", 1, "Amount is too large"}};
    for (const auto& [id, amount, error] : cases) {
        EXPECT_EQ(Store().Purchase(id, amount, "shop").Error(), error) << amount << ' ' << id;
    }
    EXPECT_EQ(Store().GetBalance("gem"), 10);
    EXPECT_EQ(Saved("store_manager"), "");
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(StoreManagerTest, CyclesAndUnknownIdsAreErrors) {
    Open(R"("_gains": [{"_id": "box", "_amount": 100}], "_costs": [{"_id": "hat", "_amount": 1}])",
         R"("_gains": [{"_id": "pack", "_amount": 100}])");
    // The amounts grow a hundredfold per step and would pass an int at the fifth, yet the loop
    // must be what is reported.
    EXPECT_THAT([] { Extensions::Purchase(Store(), "box"); }, ThrowsWith("Loop store item id=box"));
    EXPECT_THAT([] { Store().GetAllCosts("pack"); }, ThrowsWith("unknown store item hat"));
    EXPECT_THAT([] { Extensions::GetCosts(Store(), "hat"); }, ThrowsWith("Invalid item: hat"));
    EXPECT_THAT([] { Extensions::GetGain(Store(), "coin", "gem"); }, ThrowsWith("gem"));
    EXPECT_THAT([] { Store().AddItem(Store().GetItem("gem")); }, ThrowsWith("Item with ID gem already exists"));
    EXPECT_THAT([] { StoreItemConfig("a").AddCost("b", 1).AddGain("a", 1); },
                ThrowsWith("Cannot reference the same store item ID"));
    // An unknown item asked for directly has no gains, whereas one met inside an expansion throws,
    // as hat does above.
    EXPECT_THAT(Store().GetAllGains("hat"), IsEmpty());
}

TEST_F(StoreManagerTest, AnExpansionMayTake99StepsAndNoMore) {
    const auto gains = [](int count) {
        return fmt::format(R"("_gains": [{}])", fmt::join(Lines(count, R"({"_id": "coin", "_amount": 1})"), ","));
    };
    // The item itself takes a step too: 98 gains make 99 steps, while 99 gains make 100, which is
    // reported as a loop although there is none.
    Open(gains(98), gains(99));
    EXPECT_EQ(Extensions::GetGain(Store(), "pack", "coin"), 98);
    EXPECT_THAT([] { Store().GetAllGains("box"); }, ThrowsWith("Loop store item id=box"));
}

TEST_F(StoreManagerTest, AnObserverThatThrowsStillEndsThePlacement) {
    Open(CoinsForGems);
    Store().GetItem("pack")->AddObserver({.OnBalanceChanged = [](int, int) { throw std::runtime_error("broken"); }});
    EXPECT_THAT([] { Store().Purchase("pack", 1, "shop"); }, ThrowsWith("broken"));
    TakeSent();
    // A change of zero still sends an event, which would show a shop placement left behind by the
    // failed purchase.
    Store().AddBalance("coin", 0);
    EXPECT_THAT(TakeSent(), ElementsAre(Not(HasSubstr("shop"))));
}

TEST_F(StoreManagerTest, BalancesAreChangedDirectlyAndNeverWrapAround) {
    Open(CoinsForGems);
    // An unknown id is ignored, without an exception or a save.
    Store().AddBalance("hat", 1);
    EXPECT_FALSE(Extensions::TryRemoveBalance(Store(), "gem", 11));
    EXPECT_EQ(Saved("store_manager"), "");

    EXPECT_TRUE(Extensions::TryRemoveBalance(Store(), "gem", 10));
    // Logged as an error but still carried out: the record below ends with 2 packs.
    Store().AddBalance("pack", 2);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("pack is not a leaf item, use Purchase() instead"));
    Store().AddBalance("coin", INT_MAX);
    Store().AddBalance("coin", 5);
    EXPECT_EQ(Store().GetBalance("coin"), INT_MAX);
    // The step from INT_MAX to INT_MIN is -4294967295, more than an int holds. The balance reaches
    // its target all the same, while the amount counted as a sink stops at INT_MAX.
    Extensions::SetBalance(Store(), "coin", INT_MIN);
    EXPECT_EQ(Saved("store_manager"),
              "{'balances':{'coin':-2147483648,'gem':0,'pack':2},'sources':{'coin':2147483647,'pack':2},"
              "'sinks':{'coin':2147483647,'gem':10}}");
}

TEST_F(StoreManagerTest, ASavedRecordReplacesTheDefaultsUnlessItIsUnreadable) {
    // A null part reads as empty. The record has no gem, so its balance is 0 and not the default
    // 10.
    Save("store_manager", R"({"balances": {"coin": 3}, "sinks": null})");
    Open({});
    EXPECT_EQ(Store().GetBalance("gem"), 0);
    Store().AddBalance("coin", 4);
    Store().AddBalance("coin", -1);
    EXPECT_EQ(Saved("store_manager"), "{'balances':{'coin':6},'sources':{'coin':4},'sinks':{'coin':1}}");

    Save("store_manager", "{oops");
    Restart();
    Open({});
    EXPECT_EQ(Store().GetBalance("gem"), 10);
    // The unreadable text is kept under a second key, so falling back to the defaults does not
    // lose it.
    EXPECT_EQ(Saved("store_manager.bad"), "{oops");
}

TEST_F(StoreManagerTest, ABalanceBelowZeroReadsAsNoneAndTheOthersAsTheyWere) {
    Save("store_manager", R"({"balances": {"coin": 500, "gem": -15}})");
    Open({});
    EXPECT_EQ(Store().GetBalance("coin"), 500);
    // Zero and not 10: the defaults do not fill in for a single bad balance.
    EXPECT_EQ(Store().GetBalance("gem"), 0);
    EXPECT_EQ(Saved("store_manager.bad"), "{'balances': {'coin': 500, 'gem': -15}}") << "kept aside as it was";
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("a balance is negative")));
    Restart();
    Open({});
    EXPECT_EQ(Store().GetBalance("coin"), 500);
    EXPECT_EQ(Store().GetBalance("gem"), 0);
}

TEST_F(StoreManagerTest, ANumberWhereTheRecordsTextShouldBeIsKeptAsideAndLogged) {
    Engine::SettingsStore::Current().SetInt("store_manager", 5);
    Open({});
    EXPECT_EQ(Store().GetBalance("gem"), 10);
    EXPECT_EQ(Saved("store_manager.bad"), "5");
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("\"store_manager\" cannot be read")));
}

TEST_F(StoreManagerTest, ASavedBalanceBeyond32BitsReadsAsTheNearestOne) {
    // The hammer is no item of this store, yet its saved balance must be kept and stay readable.
    Save("store_manager", R"({"balances": {"coin": 2147483648, "gem": -9999999999, "hammer": 4}})");
    Open({});
    EXPECT_EQ(Store().GetBalance("coin"), INT_MAX);
    EXPECT_EQ(Store().GetBalance("gem"), 0) << "the nearest, which is below zero, reads as none";
    EXPECT_EQ(Store().GetBalance("hammer"), 4);
}

TEST_F(StoreManagerTest, SortingOrdersItemsByIdAndDropsRepeats) {
    // Loading accepts the repeated gem; starting the store is what refuses it.
    const auto config = LoadConfig<ScriptableStoreManagerConfig>(R"({"_items": ["Gem", "Coin", "Gem"]})");
    EXPECT_THAT([&] { StartWithData({config}); }, ThrowsWith("gem already exists"));
    TakeExceptions();
    config->SortItems();
    ASSERT_THAT(config->Items(), SizeIs(2));
    EXPECT_EQ(config->Items()[0]->Id(), "coin");
}

}  // namespace
