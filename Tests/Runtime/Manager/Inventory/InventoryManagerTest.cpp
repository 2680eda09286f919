/*
 * Checks buying, equipping and saving of inventory items on top of the store. Open sets up two
 * hats, one of them equipped by default, and a free pair of boots in a category of its own. A
 * category holds one equipped item, and the choice is kept in a saved record that is read back
 * after Restart and Open.
 */
#include "Runtime/Manager/Inventory/IInventoryManager.h"
#include "Tests/Runtime/Manager/Store/EconomyTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;

namespace {

class InventoryManagerTest : public EconomyTest {
protected:
    void Open() {
        WriteResource(
            "Cap.json",
            R"({"$type": "ScriptableInventoryItemConfigImpl", "_id": "cap", "_category": "hat", "_name": "Cap"})");
        StartEconomy(PlainStore, {Config(R"({"$type": "ScriptableInventoryManagerConfigImpl",
            "_defaultEquippedItems": ["Cap"], "_items": ["Cap",
            {"$type": "ScriptableInventoryItemConfigImpl", "_id": "crown", "_category": "hat", "_name": "Crown",
             "_cost": {"_id": "coin", "_amount": 30}},
            {"$type": "ScriptableInventoryItemConfigImpl", "_id": "boots", "_category": "feet", "_name": "Boots"}]})")});
    }

    static IInventoryManager& Inventory() { return Service<IInventoryManager>(); }
};

TEST_F(InventoryManagerTest, BuyingAndEquippingTellThePreviousItemFirstAndSurviveARestart) {
    Open();
    Store().AddBalance("coin", 60);
    const auto crown = Inventory().GetItem("crown");
    Lines heard;
    crown->AddObserver(StoreItemObserver{.OnBalanceChanged = [&](int, int) { heard.emplace_back("balance"); }});
    crown->AddObserver(InventoryItemObserver{.OnOwnedChanged = [&] { heard.emplace_back("owned"); },
                                             .OnEquippedChanged = [&] { heard.emplace_back("equipped"); }});
    Inventory().AddObserver(
        {.OnItemOwnedChanged = [&](IInventoryItem& item) { heard.push_back("owned " + item.Id()); },
         .OnItemEquippedChanged = [&](IInventoryItem& item) { heard.push_back("equipped " + item.Id()); }});
    EXPECT_TRUE(Inventory().GetItem("cap")->IsEquipped());

    EXPECT_TRUE(crown->Purchase().Success());
    EXPECT_TRUE(crown->Equip().Success());
    // For each change the item's own observers hear before the manager's. Equipping the crown
    // first reports the cap, which loses its place in the same category.
    EXPECT_THAT(heard, ElementsAre("balance", "owned", "owned crown", "equipped cap", "equipped", "equipped crown"));
    // An owned item can be bought again. The store then counts 2, while the item itself still
    // reports 1.
    EXPECT_TRUE(crown->Purchase().Success());
    EXPECT_EQ(Store().GetBalance("crown"), 2);
    EXPECT_EQ(crown->Balance(), 1);
    // Boots cost nothing and belong to another category, so the crown stays equipped.
    Inventory().Purchase("boots");
    Inventory().Equip("boots");

    Restart();
    Open();
    EXPECT_EQ(Saved("inventory_manager_data"), "{'equipped_items':{'feet':'boots','hat':'crown'}}");
    // The saved crown takes precedence over the default cap.
    EXPECT_EQ(Inventory().GetEquippedItem("hat")->Id(), "crown");
    EXPECT_EQ(Inventory().Equip("crown").Error(), "Item already equipped");
}

TEST_F(InventoryManagerTest, RefusalsSayWhyAndSaveNothing) {
    Open();
    Store().AddBalance("coin", 29);
    // The message uses the item's name, not its id, and 29 is one coin short.
    EXPECT_EQ(Inventory().Purchase("crown").Error(), "Not enough Coin");
    EXPECT_EQ(Inventory().Purchase("coin").Error(), "Item not exist");
    EXPECT_EQ(Inventory().Equip("crown").Error(), "Item not owned");
    // Ownership is checked before existence: an unknown id is merely not owned, while coins are
    // owned but are no inventory item.
    EXPECT_EQ(Inventory().Equip("unknown").Error(), "Item not owned");
    EXPECT_EQ(Inventory().Equip("coin").Error(), "Item not exist");
    // The default cap is equipped, yet defaults alone are not written to the record.
    EXPECT_EQ(Saved("inventory_manager_data"), "");
}

TEST_F(InventoryManagerTest, AnOddRecordEquipsNothingAndAnUnreadableOneTheDefaults) {
    for (const std::string record : {"{}", R"({"equipped_items": {"hat": "gone"}})", "[oops"}) {
        Restart();
        // Must be written before Open reads it. It also replaces the boots saved by the pass
        // before, which would make the last Equip fail as already equipped.
        Save("inventory_manager_data", record);
        Open();
        // A readable record is followed even if it names nothing usable, so the hat slot stays
        // empty. Only unreadable text brings back the default cap.
        EXPECT_EQ(Inventory().GetEquippedItem("hat") != nullptr, record == "[oops");
        Inventory().Purchase("boots");
        EXPECT_TRUE(Inventory().Equip("boots").Success());
    }
}

}  // namespace
