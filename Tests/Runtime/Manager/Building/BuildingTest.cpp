#include "Engine/Core/Time.h"
#include "Runtime/Manager/Building/BuildingLevelConfig.h"
#include "Runtime/Manager/Building/IBuildingManager.h"
#include "Runtime/Manager/Data/JsonUtils.h"
#include "Runtime/Manager/Entity/Entity.h"
#include "Runtime/Manager/Entity/EntityFactory.h"
#include "Runtime/Manager/Entity/EntityManager.h"
#include "Runtime/Manager/Pool/PoolManager.h"
#include "Runtime/Map/TileManager/ITileManager.h"
#include "Tests/Runtime/Manager/Store/EconomyTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;

namespace {

// Keeps visibility and hammers in plain fields so that a test can read them straight after a call.
// MaxHammer and Position read the config, so SetConfig has to come first.
class TestBuildingUnit final : public Entity, public IBuildingUnit {
public:
    static void Describe(TypeBuilder<TestBuildingUnit>& type) { type.Base<Entity, IBuildingUnit>(); }

    bool IsVisible() const override { return _visible; }
    void SetIsVisible(bool visible) override { _visible = visible; }
    bool IsHammerVisible() const override { return _hammerVisible; }
    void SetIsHammerVisible(bool visible) override { _hammerVisible = visible; }
    int Hammer() const override { return _hammer; }
    int MaxHammer() const override { return _config->MaxHammer(); }
    Vector2 Position() const override { return _config->Position(); }
    void SetConfig(std::shared_ptr<const IBuildingUnitConfig> config) override { _config = std::move(config); }
    void ResetHammer() override { _hammer = 0; }
    void Fill(int amount) override { _hammer += amount; }
    // Adds the amount without awaiting anything, so the delay seen in animated fills comes from
    // the animator and not from the unit.
    Task<> FillAnimated(int amount) override { co_return Fill(amount); }

private:
    std::shared_ptr<const IBuildingUnitConfig> _config;
    bool _visible = true;
    bool _hammerVisible = false;
    int _hammer = 0;
};

class TestBuildingBackground final : public Entity, public IBuildingBackground {
public:
    static void Describe(TypeBuilder<TestBuildingBackground>& type) { type.Base<Entity, IBuildingBackground>(); }

    // Copies out the sprite and lets the config go, which is enough for a test to check which
    // picture was chosen.
    void SetConfig(std::shared_ptr<const IBuildingBackgroundConfig> config) override { sprite = config->Sprite(); }

    std::shared_ptr<Sprite> sprite;
};

// Notes the target position before the delay starts, so positions can be checked as soon as a fill
// is requested, while the hammers are still on their way.
struct HammerAnimator final : IBuildingViewAnimator {
    Task<> PlayHammerAnimation(Vector2 position) override {
        positions.push_back(position);
        return Time::Delay(1);
    }

    std::vector<Vector2> positions;
};

class BuildingTest : public EconomyTest {
protected:
    // The types must be registered before Build loads prefabs that name them in JSON.
    BuildingTest() { Type::Register<TestBuildingUnit, TestBuildingBackground>(); }

    /// Units of 3, 2 and 1 hammers.
    std::shared_ptr<IBuildingLevelConfig> Design() {
        // The root sits at (10, 0) and its children add their own offsets, so Walls ends up at
        // (10, 1) and Roof at (10, 2). The inactive unit with 9 hammers is left out of the level,
        // which keeps the total at 3 + 2 + 1 = 6.
        return Spawn(
                   R"({"position": [10, 0], "BuildingLevelConfig": {"_title": "Mill", "_background": "UI/Art/panel.svg",
            "_timeLimit": 30, "_rewards": [{"_id": "coin", "_amount": 5}]}, "children": {
            "Walls": {"position": [0, 1], "BuildingUnitConfig": {"_maxHammer": 3}},
            "Unused": {"active": false, "BuildingUnitConfig": {"_maxHammer": 9}},
            "Roof": {"position": [0, 2], "BuildingUnitConfig": {"_maxHammer": 2}},
            "Sails": {"BuildingUnitConfig": {"_maxHammer": 1}}}})")
            .RequireComponent<BuildingLevelConfig>()
            .Config();
    }

    // Puts together what the build step needs, in order: the prefab files, the factory that lists
    // them, then an entity manager in the locator. Only after that is the level built, and the
    // view manager it leaves in the locator is returned.
    IBuildingViewManager& Build() {
        WriteResource("Unit.json", R"({"TestBuildingUnit": {}})");
        WriteResource("Background.json", R"({"TestBuildingBackground": {}})");
        const auto factory = LoadConfig<EntityFactory>(R"({"_prefabs": ["Unit.json", "Background.json"]})");
        auto& locator = ServiceLocator::Instance();
        locator.Provide(std::make_shared<EntityManager>(locator, std::make_shared<PoolManager>(factory), 0, 0));
        BuildingLevelConfigExtensions::Build(*Design(), locator, animator);
        return Service<IBuildingViewManager>();
    }

    static auto Units() { return Service<IEntityManager>().FindEntities<TestBuildingUnit>(); }

    /// Each unit's hammers, or a dash while it is hidden.
    static std::string Shown() {
        // One character per unit, in the order Walls, Roof, Sails: "31-" means Walls holds 3, Roof
        // holds 1 and Sails is still hidden.
        std::string text;
        for (const auto& unit : Units()) {
            text += unit->IsVisible() ? std::to_string(unit->Hammer()) : "-";
        }
        return text;
    }

    std::shared_ptr<HammerAnimator> animator = std::make_shared<HammerAnimator>();
};

TEST_F(BuildingTest, ADesignBecomesALevelConfigurationOfItsActiveUnits) {
    const auto config = Design();
    EXPECT_EQ(config->Title(), "Mill");
    EXPECT_EQ(config->MaxHammer(), 6);
    EXPECT_EQ(config->TimeLimit(), 30);
    EXPECT_EQ(config->Rewards(), (ItemBundles{{"coin", 5}}));
    // A design without a tilemap still yields a tile manager, with a width of zero, so callers
    // need no null check here.
    EXPECT_EQ(config->TileManager()->Width(), 0);
}

TEST_F(BuildingTest, ADesignsTilesAreFrozenIntoDataThatRemoteJsonCanCarry) {
    // The row is three cells wide but its first cell is 0, which stands for no tile, so the frozen
    // data is expected to be 2 wide.
    WriteResource("Yard.tmj", R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 1, "name": "ground"}],
        "layers": [{"type": "tilelayer", "name": "Floor", "width": 3, "height": 1, "data": [0, 2, 3]}]})");
    auto& design =
        Spawn(R"({"BuildingLevelConfig": {"_rewards": [{"_id": "Gem.json", "_amount": 2}]}, "children": {"Yard": {
        "TileMapGroup": {"map": "Yard.tmj"}, "Tilemap": {"_tilesetOffset": {"_data": [{"tileset": "ground"}]}}}}})")
            .RequireComponent<BuildingLevelConfig>();
    // The tilemap has to be found before Config is called below, since the tiles are to be part of
    // that configuration.
    design.AutoFindTilemap();

    // Goes out to text and back through the interface type, as data from elsewhere would arrive.
    // The reward written as "Gem.json" comes back with the id "gem".
    const auto copy = JsonUtils::FromJson<std::shared_ptr<ILevelConfig>>(JsonUtils::ToJson(design.Config()));
    ASSERT_TRUE(copy.Success());
    EXPECT_EQ(copy.Value()->TileManager()->Width(), 2);
    EXPECT_EQ(copy.Value()->Rewards(), (ItemBundles{{"gem", 2}}));
}

TEST_F(BuildingTest, HammersFillTheUnitsInOrderAndTheNextOneShowsEmpty) {
    auto& view = Build();
    EXPECT_EQ(Service<IEntityManager>().FindEntities<TestBuildingBackground>().at(0)->sprite->Name(), "panel");
    EXPECT_EQ(Shown(), "0--");
    // Running totals are 3, 4, 2 and 6. Filling Walls exactly reveals Roof at 0, taking 2 back
    // empties Roof and hides it again, and the final 9 is cut to the 4 hammers that still fit. The
    // level counts as incomplete before each of these fills, the last included.
    for (const auto& [amount, shown] : {std::pair(3, "30-"), {1, "31-"}, {-2, "2--"}, {9, "321"}}) {
        EXPECT_FALSE(view.IsCompleted());
        view.Fill(amount);
        EXPECT_EQ(Shown(), shown);
    }
    EXPECT_TRUE(view.IsCompleted());
    // With the level full there is no next unit to point at, so the hammer mark is expected on the
    // last one.
    view.SetIsHammerVisible(true);
    EXPECT_TRUE(Units().back()->IsHammerVisible());
}

TEST_F(BuildingTest, OverlappingAnimatedFillsShareTheRoom) {
    auto& view = Build();
    view.FillAnimated(2);
    // The first fill has already claimed 2 of the 3 places in Walls, so this one gets 1 there and
    // 2 in Roof. That gives three animations: Walls, Walls, Roof.
    const auto second = view.FillAnimated(3);
    // Hammers land when the animations end, so the counts are still 0, yet Sails is already
    // visible because Walls and Roof are fully claimed.
    EXPECT_EQ(Shown(), "000");
    EXPECT_THAT(animator->positions, ElementsAre(Vector2(10, 1), Vector2(10, 1), Vector2(10, 2)));
    // Each animation takes 1 second, so a limit of 1.1 passes if they run side by side and fails
    // if they queue.
    Await(second, 1.1f);
    EXPECT_EQ(Shown(), "320");

    // One place is left, so 1 of the 5 hammers is used.
    Await(view.FillAnimated(5));
    EXPECT_EQ(Shown(), "321");
    EXPECT_TRUE(view.IsCompleted());
}

TEST_F(BuildingTest, TheServiceSpendsFromTheStoreAndRemembersWhatIsFilled) {
    // Starts the same services both before and after the restart, so that what survives can only
    // come from saved data.
    const auto open = [this]() -> IBuildingManager& {
        StartEconomy(PlainStore, {Config(R"({"$type": "ScriptableBuildingManagerConfig", "_hammerItem": "Gem"})")});
        return Service<IBuildingManager>();
    };
    // This is not valid JSON; the service has to start from nothing filled instead of failing.
    // Both records are saved before the first start so that the services find them.
    Save("building_manager_data", "oops");
    Save("store_manager", R"({"balances": {"gem": 5}})");
    open().Fill(3);
    Restart();
    auto& building = open();
    EXPECT_EQ(building.FilledHammer(), 3);
    building.Complete();
    // 5 gems less the 3 filled before the restart leaves 2, and completing the level sets the
    // saved count back to zero.
    EXPECT_EQ(building.Hammer(), 2);
    EXPECT_EQ(Saved("building_manager_data"), "{'filled_hammer':0}");
}

}  // namespace
