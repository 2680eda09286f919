/*
 * Checks the item views by tapping them as a player would. The fixture writes the items, icons and
 * a common card layout and starts an economy with them. OpenShop builds a list whose factories
 * choose a view for each item, and OpenCounter builds a single balance counter. A tap on a card
 * raises an event of the list, which the template binds to an action of TestShop; that action
 * changes the item, and the view then shows the new state.
 */
#include "Runtime/Manager/Inventory/IInventoryManager.h"
#include "Runtime/Manager/ItemView/ItemManagerView.h"
#include "Runtime/Manager/ItemView/NumberFormat.h"
#include "Runtime/Manager/ItemView/StoreItemBalanceView.h"
#include "Runtime/Manager/Upgrade/IUpgradeManager.h"
#include "Tests/Runtime/Manager/Store/EconomyTest.h"
#include "Tests/Support/Player.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;

namespace {

/// What a shop screen would be: its template binds the list's events to it.
class TestShop final : public Component {
public:
    static void Describe(TypeBuilder<TestShop>& type) {
        // The names given here are the ones the template refers to as ".:Buy", ".:Equip" and
        // ".:Upgrade", so both must change together.
        type.Base<Component>()
            .Action("Buy", &TestShop::Buy)
            .Action("Equip", &TestShop::Equip)
            .Action("Upgrade", &TestShop::Upgrade);
    }

private:
    // Expects the list on the same scene object, as the shop template places it.
    ItemManagerView& List() const { return RequireComponent<ItemManagerView>(); }
    // The action takes no argument, so it asks the event which item was pressed.
    void Buy() { List().OnStoreItemBuyPressed().Item()->Purchase(); }
    void Equip() { List().OnInventoryItemEquipPressed().Item()->Equip(); }
    void Upgrade() { List().OnUpgradeItemUpgradePressed().Item()->Upgrade(); }
};

class ItemViewTest : public EconomyTest {
protected:
    ItemViewTest() {
        Type::Register<TestShop>();
        // A pack has a price and an ad has none: 2 gems buy 50 coins, while the ad gives 5 coins
        // for nothing.
        WriteItem("Pack", "pack",
                  R"("_costs": [{"_id": "gem", "_amount": 2}], "_gains": [{"_id": "coin", "_amount": 50}])");
        WriteItem("Ad", "ad", R"("_gains": [{"_id": "coin", "_amount": 5}])");
        WriteResource(
            "Cap.json",
            R"({"$type": "ScriptableInventoryItemConfigImpl", "_id": "cap", "_category": "hat", "_name": "Cap"})");
        WriteResource(
            "Crown.json",
            R"({"$type": "ScriptableInventoryItemConfigImpl", "_id": "crown", "_category": "hat", "_name": "Crown",
                                        "_cost": {"_id": "coin", "_amount": 30}})");
        // Two costs make two upgrades, the first for 5 coins and the second for 15.
        WriteResource(
            "Saw.json",
            R"({"$type": "ScriptableUpgradeItemConfigImpl", "_item": {"$type": "ScriptableItemImpl", "_id": "saw"},
                                      "_costs": [{"_id": "coin", "_amount": 5}, {"_id": "coin", "_amount": 15}]})");
        WriteResource("Icons.json", R"({"$type": "ScriptableItemViewConfigImpl", "_itemIconConfig": {
            "$type": "ScriptableItemIconConfigImpl", "_entries": [
            {"item": "Coin", "sprite": "UI/Art/icon-coin.svg"}, {"item": "Gem", "sprite": "UI/Art/icon-star.svg"},
            {"item": "Pack", "sprite": "UI/Art/coin-pile.svg"}, {"item": "Ad", "sprite": "UI/Art/icon-ad.svg"},
            {"item": "Cap", "sprite": "UI/Art/gift.svg"}, {"item": "Crown", "sprite": "UI/Art/trophy.svg"},
            {"item": "Saw", "sprite": "UI/Art/icon-hammer.svg"}]}})");
        WriteResource("Press.json", R"({"RectTransform": {"size": [200, 100]}, "Image": {}, "Button": {}})");
        // One card serves all the views. Each view template includes it and names the children it
        // needs, so renaming a child here breaks the templates in OpenShop and OpenCounter.
        WriteResource("Card.json", R"({"RectTransform": {"size": [200, 120]}, "children": {
            "Icon": {"RectTransform": {"size": [9, 9]}, "Image": {}}, "CostIcon": {"RectTransform": {"size": [9, 9]}, "Image": {}},
            "Label": {"Text": {}}, "Cost": {"Text": {}}, "Done": {},
            "Equip": {"include": "Press.json"}, "Buy": {"include": "Press.json"}}})");
        // The resources named here have to be written before this call. Gems start at 10 and coins
        // at 0.
        StartEconomy(R"("_items": ["Coin", "Gem", "Pack", "Ad"], "_defaultBalances": [{"_id": "gem", "_amount": 10}])",
                     {Config(R"({"$type": "ScriptableInventoryManagerConfigImpl", "_items": ["Cap", "Crown"]})"),
                      Config(R"({"$type": "ScriptableUpgradeManagerConfig", "_items": ["Saw"]})")});
    }

    /// A list of the pack, the ad, the cap, the crown and the saw, and of a gem for which there is no view.
    ItemManagerView& OpenShop() {
        WriteResource(
            "AdView.json",
            R"({"include": "Card.json", "StoreItemAdView": {"_buyButton": "Buy", "_gainText": "Label", "_gainIcon": "Icon"}})");
        WriteResource("PackView.json", R"({"include": "Card.json", "StoreItemPackView": {
            "_buyButton": "Buy", "_gainText": "Label", "_gainIcon": "Icon", "_costText": "Cost", "_costIcon": "CostIcon"}})");
        WriteResource("HatView.json", R"({"include": "Card.json", "InventoryItemView": {
            "_icon": "Icon", "_nameText": "Label", "_costText": "Cost", "_equippedLayer": "Done",
            "_unequippedLayer": "Equip", "_buyLayer": "Buy", "_equipButton": "Equip", "_buyButton": "Buy"}})");
        WriteResource("SawView.json", R"({"include": "Card.json", "UpgradeItemView": {
            "_icon": "Icon", "_costText": "Cost", "_maxLayer": "Done", "_upgradeLayer": "Buy", "_upgradeButton": "Buy"}})");
        // The first factory that knows an item makes its view. Pack is listed for the ad factory
        // too, but the pack factory comes earlier. Gem is in the list without any factory, which
        // must log an error and leave the other cards in place.
        SceneObject& canvas = Spawn(R"({"Canvas": {}, "children": {"Shop": {
            "RectTransform": {"anchor": "Stretch"}, "VerticalLayout": {}, "TestShop": {}, "ItemManagerView": {
            "_items": ["Pack", "Ad", "Cap", "Crown", "Saw", "Gem"], "_onStoreItemBuyPressed": [".:Buy"],
            "_onInventoryItemEquipPressed": [".:Equip"], "_onUpgradeItemUpgradePressed": [".:Upgrade"],
            "_factory": {"$type": "ScriptableMultiItemViewFactory", "_itemViewFactories": [
                {"$type": "ScriptableStoreItemPackFactory", "_configs": ["Pack"], "_view": "PackView.json", "_viewConfig": "Icons"},
                {"$type": "ScriptableStoreItemAdFactory", "_configs": ["Ad", "Pack"], "_view": "AdView.json", "_viewConfig": "Icons"},
                {"$type": "ScriptableInventoryItemFactory", "_configs": ["Cap", "Crown"], "_view": "HatView.json", "_viewConfig": "Icons"},
                {"$type": "ScriptableUpgradeItemFactory", "_configs": ["Saw"], "_view": "SawView.json", "_viewConfig": "Icons"}]}}}}})");
        Step();
        return *canvas.GetComponentInChildren<ItemManagerView>();
    }

    StoreItemBalanceView& OpenCounter() {
        // The counter starts without a model or a view configuration. Its own entry for the gem
        // supplies the icon and the format until a configuration is set. The card's Buy child acts
        // as the select button here.
        SceneObject& canvas =
            Spawn(R"({"Canvas": {}, "children": {"Counter": {"include": "Card.json", "StoreItemBalanceView": {
            "_icon": "Icon", "_balanceText": "Label", "_selectButton": "Buy", "_animationDuration": 1,
            "_configs": [{"item": "Gem", "sprite": "UI/Art/gift.svg", "balanceFormat": "x{0:00}"}]}}}})");
        return *canvas.GetComponentInChildren<StoreItemBalanceView>();
    }

    static std::string TextOf(SceneObject& card, std::string_view child) {
        return card.Find(child)->RequireComponent<Text>().GetText();
    }
    static std::string IconOf(SceneObject& card, std::string_view child = "Icon") {
        return card.Find(child)->RequireComponent<Image>().GetSprite()->Name();
    }

    /// Which of a card's layers are on.
    static std::string LayersOf(SceneObject& card) {
        // Names are joined in the fixed order Buy, Equip, Done, so a result such as "Equip" also
        // proves that the other two layers are off.
        std::string names;
        for (const char* name : {"Buy", "Equip", "Done"}) {
            names += card.Find(name)->IsActive() ? name : "";
        }
        return names;
    }

    Player player;
};

TEST_F(ItemViewTest, PacksAndAdsShowTheirGainsAndAreBoughtByATap) {
    ItemManagerView& list = OpenShop();
    Lines pressed;
    // Added before the list is rebuilt below, so the taps also show that a listener survives
    // UpdateDisplay.
    list.OnItemPressed().AddListener(list, [&](IItem* item) { pressed.push_back(item->Id()); });
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("gem")));
    list.UpdateDisplay();
    Step(2);
    // The second display must replace the first one, giving five cards and not ten; the gem gets
    // none.
    ASSERT_EQ(list.Owner().ChildCount(), 5);

    // Cards follow the order of _items: pack, ad, cap, crown, saw. The other tests pick their
    // cards by the same positions.
    SceneObject& pack = list.Owner().Child(0);
    SceneObject& ad = list.Owner().Child(1);
    EXPECT_THAT((Lines{IconOf(pack), TextOf(pack, "Label"), IconOf(pack, "CostIcon"), TextOf(pack, "Cost")}),
                ElementsAre("coin-pile", "50", "icon-star", "2"));
    EXPECT_THAT((Lines{IconOf(ad), TextOf(ad, "Label")}), ElementsAre("icon-ad", "5"));
    player.Tap(*pack.Find("Buy"));
    player.Tap(*ad.Find("Buy"));
    EXPECT_THAT(pressed, ElementsAre("pack", "ad"));
    // 50 coins from the pack and 5 from the ad.
    EXPECT_EQ(Store().GetBalance("coin"), 55);
}

TEST_F(ItemViewTest, InventoryItemsAreBoughtAndEquippedByTaps) {
    SceneObject& shop = OpenShop().Owner();
    SceneObject& cap = shop.Child(2);
    SceneObject& crown = shop.Child(3);
    EXPECT_THAT((Lines{TextOf(cap, "Cost"), TextOf(crown, "Cost"), TextOf(crown, "Label"), IconOf(crown)}),
                ElementsAre("FREE", "30", "Crown", "trophy"));
    // There are no coins yet, so the purchase is refused and the card keeps its Buy layer.
    player.Tap(*crown.Find("Buy"));
    EXPECT_EQ(LayersOf(crown), "Buy");

    // Exactly the price of the crown; the cap is free.
    Store().AddBalance("coin", 30);
    for (SceneObject* card : {&cap, &crown}) {
        player.Tap(*card->Find("Buy"));
        EXPECT_EQ(LayersOf(*card), "Equip");
        player.Tap(*card->Find("Equip"));
        EXPECT_EQ(LayersOf(*card), "Done");
    }
    // Equipping the crown freed the cap, whose card has to follow although nobody touched it.
    EXPECT_EQ(LayersOf(cap), "Equip");

    shop.Destroy();
    Step();
    // The cap is not equipped at this point, so the call makes a real change and notifies whoever
    // still listens.
    EXPECT_TRUE(Service<IInventoryManager>().Equip("cap").Success()) << "the views have stopped listening";
}

TEST_F(ItemViewTest, AnUpgradeIsTappedUpToItsMaximum) {
    SceneObject& saw = OpenShop().Owner().Child(4);
    // Just enough for both upgrades, 5 + 15.
    Store().AddBalance("coin", 20);
    for (const char* price : {"5", "15"}) {
        EXPECT_EQ(TextOf(saw, "Cost"), price);
        EXPECT_FALSE(saw.Find("Done")->IsActive());
        player.Tap(*saw.Find("Buy"));
    }
    EXPECT_EQ(Service<IUpgradeManager>().GetLevel("saw"), 2);
    // At the maximum there is no next price, so the text shows 0 and the Done layer takes the
    // place of the button.
    EXPECT_EQ(TextOf(saw, "Cost"), "0");
    EXPECT_TRUE(saw.Find("Done")->IsActive() && !saw.Find("Buy")->IsActive());
    // An upgrade view accepts only upgrade items, and a plain store item is refused with an error.
    EXPECT_THAT([&] { saw.RequireComponent<IItemView>().SetModel(Store().GetItem("coin")); },
                ThrowsWith("Cannot cast"));
}

TEST_F(ItemViewTest, ACounterCountsOnFromWhatItShowsAndOnlyForItsOwnModel) {
    auto& counter = OpenCounter();
    int updates = 0;
    counter.OnModelUpdated().AddListener(counter, [&](IStoreItem*) { ++updates; });
    counter.SetModel(Store().GetItem("gem"));
    counter.SetModel(Store().GetItem("coin"));
    counter.SetModel(Store().GetItem("coin"));
    // Setting the same model again is not reported.
    EXPECT_EQ(updates, 2);

    Store().AddBalance("coin", 100);
    Advance(0.5f);
    const float halfway = counter.DisplayBalance();
    // Half of the one-second animation has passed, and the count is already beyond the middle of 0
    // to 100.
    EXPECT_THAT(halfway, AllOf(Gt(50), Lt(90)));
    Store().AddBalance("coin", 100);
    Store().AddBalance("gem", 1);
    Step();
    // The new target is 200, but the count goes on from the number on display and does not jump to
    // 100 first. The gem's change belongs to another model and is ignored.
    EXPECT_THAT(counter.DisplayBalance(), AllOf(Gt(halfway), Lt(100)));
    // Each change starts a full second of its own, so this is enough to reach 200.
    Advance(1);
    EXPECT_EQ(TextOf(counter.Owner(), "Label"), "200");

    counter.SetIsAutoSyncBalance(false);
    // Without syncing, the counter shows what it is given, here at once and without counting, and
    // the store's next coin leaves it at 7.
    counter.SetBalance(7, false);
    Store().AddBalance("coin", 1);
    Advance(1);
    EXPECT_EQ(TextOf(counter.Owner(), "Label"), "7");
}

TEST_F(ItemViewTest, ACounterUsesItsLegacyEntryUntilItHasAConfigurationAndReportsSelection) {
    struct Observer final : IStoreItemBalanceViewObserver {
        void OnBuyPressed(IStoreItem&) override {}
        void OnSelected(IStoreItem& item) override { selected += item.Id(); }

        std::string selected;
    };
    auto& counter = OpenCounter();
    SceneObject& card = counter.Owner();
    const auto observer = std::make_shared<Observer>();
    counter.AddObserver(observer);
    // There is no model yet, so this tap reports nothing; only the later one adds "gem".
    player.Tap(*card.Find("Buy"));
    counter.SetModel(Store().GetItem("gem"));
    player.Tap(*card.Find("Buy"));
    EXPECT_EQ(observer->selected, "gem");

    // A format set on the counter goes before the "x{0:00}" of its own entry, which returns when
    // the format is cleared.
    counter.SetFormat("{0:F1} gems");
    EXPECT_EQ(TextOf(card, "Label"), "10.0 gems");
    counter.SetFormat("");
    EXPECT_EQ(TextOf(card, "Label") + IconOf(card), "x10gift");
    counter.SetConfig(Resources::Load<ScriptableItemViewConfig>("Icons"));
    // The configuration replaces the whole entry: its star icon is shown, and the number loses the
    // "x".
    EXPECT_EQ(TextOf(card, "Label") + IconOf(card), "10icon-star");
}

TEST(NumberFormatTest, FollowsThePatternAndRefusesWhatItDoesNotKnow) {
    // Halves round away from zero, so 2.5 gives 3. A value that rounds to zero loses its minus
    // sign, and padding counts digits without the sign, so -7 becomes -007. A # digit appears only
    // when needed, and doubled braces stand for one literal brace.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"{0:0}", 12.6f, "13"},      {"{0:0}", 2.5f, "3"},      {"{0:0}", -0.2f, "0"},
        {"{0:000}", -7, "-007"},     {"{0:0.0#}", 0.5f, "0.5"}, {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:N1}", 1000, "1,000.0"}, {"{{{0}}}", 1.5f, "{1.5}"}};
    for (const auto& [format, value, text] : cases) {
        EXPECT_EQ(FormatNumber(format, value), text);
    }
    // Refused in turn: an argument other than 0, an unclosed brace, a stray closing brace, an
    // unknown format letter and a colon with no format after it.
    for (const char* format : {"{1}", "{0:0", "}", "{0:X}", "{0:}"}) {
        EXPECT_THROW(FormatNumber(format, 1), std::invalid_argument) << format;
    }
}

}  // namespace
