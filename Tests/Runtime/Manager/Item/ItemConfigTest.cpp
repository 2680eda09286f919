/*
 * Checks how item bundles and icon configurations turn asset names into item ids when they are
 * loaded from JSON, and what they do when an item or icon is missing.
 */
#include "Engine/Render/Sprite.h"
#include "Runtime/Manager/Item/ItemViewConfig.h"
#include "Runtime/Manager/Item/ScriptableItemBundle.h"
#include "Runtime/Manager/Item/SerializableItemBundle.h"
#include "Tests/Runtime/Manager/Store/EconomyTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;

namespace {

using ItemConfigTest = EconomyTest;

TEST_F(ItemConfigTest, ABundleNamesItsItemByIdOrByAssetAndIsWrittenWithTheId) {
    using Bundle = Zorvane::Internal::SerializableItemBundle;
    // In content, both the id and the asset name lead to the same item, and writing the bundle out
    // gives the id.
    for (const char* json : {R"({"_id": "coin", "_amount": 5})", R"({"_id": "Coin.json", "_amount": 5})"}) {
        EXPECT_EQ(ToJsonText(FromJsonText<Bundle>(json, JsonSource::Kind::Content)), R"({"_id":"coin","_amount":5})");
    }
    // Text from outside is not matched against assets, so the asset name stays as a plain id.
    EXPECT_EQ(FromJsonText<Bundle>(R"({"_id": "Coin.json"})", JsonSource::Kind::Outside).Id(), "Coin.json");

    const auto asset =
        LoadConfig<ScriptableItemBundle>(R"({"$type": "ScriptableItemBundleImpl", "_item": "Gem", "_amount": 2})");
    EXPECT_EQ(ItemBundle(*asset), ItemBundle("gem", 2));
    // Loading without an item succeeds; the error comes only when the id is asked for.
    const auto empty = LoadConfig<ScriptableItemBundle>(R"({"$type": "ScriptableItemBundleImpl"})");
    EXPECT_THAT([&] { empty->Id(); }, ThrowsWith("Missing item"));
}

TEST_F(ItemConfigTest, TheFirstIconWinsAndOnlyAViewConfigurationInsistsOnOne) {
    const auto views = LoadConfig<ScriptableItemViewConfig>(R"({"$type": "ScriptableItemViewConfigImpl",
        "_itemIconConfig": {"$type": "ScriptableMultiItemIconConfig", "_itemIconConfigs": [
            {"$type": "ScriptableItemIconConfigImpl", "_entries": [
                {"item": "Coin", "sprite": "UI/Art/gift.svg"}, {"item": "Coin", "sprite": "UI/Art/trophy.svg"}]},
            "Config/ItemIcons"]}})");
    // The coin has two entries and the first one is used. The hammer is not in the first
    // configuration and is found in the next.
    EXPECT_EQ(views->FindIcon("coin")->Name(), "gift");
    EXPECT_EQ(views->FindIcon("hammer")->Name(), "icon-hammer");
    // Lookup goes by id and respects case, so the asset name "Coin" finds nothing.
    EXPECT_THAT([&] { views->FindIcon("Coin"); }, ThrowsWith("Cannot find icon for id: Coin"));

    const auto packs = LoadConfig<ScriptableItemIconPackConfig>(R"({"$type": "ScriptableItemIconPackConfigImpl",
        "_entries": [{"item": "Coin", "sprites": ["UI/Art/icon-coin.svg", "UI/Art/coin-pile.svg"]}]})");
    EXPECT_THAT(packs->FindIcon("coin"), Optional(SizeIs(2)));
    // A pack configuration answers a missing icon with an empty result, where the view
    // configuration throws.
    EXPECT_FALSE(packs->FindIcon("gem"));
}

}  // namespace
