/*
 * Checks upgrades, which are sold through the store: an item's level is the balance of its
 * upgrade, saved in the store's own record, and its cost list holds one price per level. Open
 * starts a saw priced at 10 coins and then 2 gems, so its highest level is 2. A purchase raises
 * the level by one and tells the item's observer, then the manager's.
 */
#include "Runtime/Manager/Upgrade/IUpgradeManager.h"
#include "Tests/Runtime/Manager/Store/EconomyTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;

namespace {

class UpgradeManagerTest : public EconomyTest {
protected:
    void Open() {
        StartEconomy(PlainStore, {Config(R"({"$type": "ScriptableUpgradeManagerConfig", "_items": [
            {"$type": "ScriptableUpgradeItemConfigImpl", "_item": {"$type": "ScriptableItemImpl", "_id": "saw"},
             "_costs": [{"_id": "coin", "_amount": 10}, {"_id": "gem", "_amount": 2}]}]})")});
    }

    static IUpgradeManager& Upgrades() { return Service<IUpgradeManager>(); }
};

TEST_F(UpgradeManagerTest, EachLevelHasItsOwnPriceUpToTheMaximum) {
    Open();
    Store().AddBalance("coin", 25);
    const auto saw = Upgrades().GetItem("saw");
    // The store knows the upgrade by the longer id, and either id must find the same object.
    EXPECT_EQ(saw, Upgrades().GetItem("saw_upgrade"));
    Lines heard;
    saw->AddObserver(UpgradeItemObserver{.OnLevelChanged = [&] { heard.emplace_back("item"); }});
    Upgrades().AddObserver(
        {.OnItemLevelChanged = [&](IUpgradeItem& item) { heard.push_back(std::to_string(item.Level())); }});

    EXPECT_TRUE(saw->Upgrade().Success());
    // A refused upgrade tells no observer, so heard holds just two rounds below.
    EXPECT_EQ(saw->Upgrade().Error(), "Not enough Gem");
    Store().AddBalance("gem", 2);
    EXPECT_TRUE(saw->Purchase().Success());
    EXPECT_THAT(heard, ElementsAre("item", "1", "item", "2"));
    EXPECT_THAT(saw->Costs(), IsEmpty());

    Restart();
    Open();
    // 25 coins less the 10 of the first level; the second level cost gems alone.
    EXPECT_THAT(Saved("store_manager"), HasSubstr("'balances':{'coin':15,'gem':0,'saw_upgrade':2}"));
    EXPECT_EQ(Upgrades().Upgrade("saw").Error(), "Item has maxed level");
}

TEST_F(UpgradeManagerTest, AnUnknownIdHasNoLevelsAndANegativeLevelPaysTheFirstPrice) {
    // A level below zero has no place in the price list, so it must not be used as an index.
    Save("store_manager", R"({"balances": {"saw_upgrade": -3}})");
    Open();
    EXPECT_EQ(Upgrades().GetItem("saw")->Costs(), (ItemBundles{{"coin", 10}}));
    EXPECT_EQ(Upgrades().Upgrade("axe").Error(), "Item not exist");
    EXPECT_EQ(Upgrades().GetLevel("axe"), 0);
    EXPECT_EQ(UpgradeManagerExtensions::GetMaxLevel(Upgrades(), "axe"), 0);
}

}  // namespace
