/*
 * Plays a small maze level from start to end: tiles become bricks and starting places, a joystick
 * moves the hero, and a chaser finds its way round a wall and bites. The fixture's one Matrix ties
 * it together, since laying out the level fills it with walls and both position finders read it
 * afterwards. LayOut therefore has to run before anything moves. Each frame then passes from input
 * to hero, chaser and jaws, and the test checks positions and health at chosen moments.
 */
#include "Runtime/Algorithm/Activator/CooldownActivator.h"
#include "Runtime/Algorithm/Agent/Move/MoveAgents.h"
#include "Runtime/Algorithm/Damage/Dealer/DamageDealers.h"
#include "Runtime/Algorithm/Matrix.h"
#include "Runtime/Algorithm/Movement/MovementProcessor.h"
#include "Runtime/Algorithm/Path/GenericPathFinder.h"
#include "Runtime/Algorithm/Position/ChasePositionFinder.h"
#include "Runtime/Algorithm/Position/StraightPositionFinder.h"
#include "Runtime/Algorithm/Target/Physics2DTarget.h"
#include "Runtime/Auxiliary/JoystickView.h"
#include "Runtime/Input/InputExtensions.h"
#include "Runtime/Input/Interaction/DirectionInteractions.h"
#include "Runtime/Manager/Entity/EntityManager.h"
#include "Runtime/Manager/Pool/ComponentFactories.h"
#include "Runtime/Map/Filter/TileFilter.h"
#include "Runtime/Map/Handler/EntityHandler.h"
#include "Runtime/Map/Handler/SingleTileHandler.h"
#include "Runtime/Map/Handler/TileHandlers.h"
#include "Runtime/Map/Processor/TileProcessors.h"
#include "Runtime/Map/TileManager/SerializableTileManager.h"
#include "Runtime/Map/TileManager/TileManager.h"
#include "Runtime/Map/Tilemap.h"
#include "Runtime/Utility/PointUtils.h"
#include "Tests/Runtime/Algorithm/CombatFakes.h"
#include "Tests/Support/Player.h"
#include "Tests/Support/Runtime/RuntimeTest.h"

using namespace Engine;
using namespace Zorvane;
using std::make_shared;

namespace {

// The order matters: the tileset starts at gid 1, so the numbers 1, 2 and 3 in the maze data stand
// for these values 0, 1 and 2, while a 0 in the data is an empty cell.
enum class Piece { Wall, Hero, Chaser };

// Rows are listed from the top but cells count y from the bottom, so the 2 in the fourth row puts
// the hero at (1, 1) and the 3 puts the chaser at (5, 1). The inner wall at x = 4 leaves y = 3 as
// the only way across.
constexpr std::string_view Maze = R"({"orientation": "orthogonal", "tilesets": [{"firstgid": 1, "name": "pieces"}],
    "layers": [{"type": "tilelayer", "name": "Maze", "width": 7, "height": 5, "data": [
        1, 1, 1, 1, 1, 1, 1,
        1, 0, 0, 0, 0, 0, 1,
        1, 0, 0, 0, 1, 0, 1,
        1, 2, 0, 0, 1, 3, 1,
        1, 1, 1, 1, 1, 1, 1]}]})";

constexpr std::string_view Stage = R"({"children": {
    "Map": {"TileMapGroup": {"map": "Maze.tmj"}, "Tilemap": {"_tilesetOffset": {"_data": [{"tileset": "pieces"}]}}},
    "Brick": {"Brick": {}},
    "Hero": {"Rigidbody": {"bodyType": "Kinematic"}},
    "Chaser": {},
    "Hud": {"Canvas": {}, "children": {"Stick": {
        "RectTransform": {"anchor": "Stretch"},
        "JoystickView": {"_background": "Base", "_handle": "Base/Knob", "_type": "Floating"},
        "children": {"Base": {"RectTransform": {"size": [200, 200]},
                              "children": {"Knob": {"RectTransform": {"size": [80, 80]}}}}}}}}}})";

class Brick : public Entity {};

/// Goes the way the stick points, as far as the walls allow.
struct Steering : IPositionFinder {
    explicit Steering(std::shared_ptr<IMatrix> matrix) : straight(std::move(matrix), 0, 0) {}
    // Ignores the target it is handed and uses the stick in its place, so whoever writes to stick
    // steers the next move.
    std::optional<Vector2> Find(Vector2 position, std::optional<Vector2>) override {
        return straight.Find(position, stick);
    }

    StraightPositionFinder straight;
    Vector2 stick{0};
};

/// A whole small level, made of nothing but the kit.
class ChaseLevelTest : public RuntimeTest {
protected:
    // Order counts here: Stage names both the Brick type and Maze.tmj, so the type is registered
    // and the map written before Spawn. The spawned Brick then serves as the prefab for the pool.
    ChaseLevelTest() {
        Type::Register<Brick>();
        WriteResource("Maze.tmj", Maze);
        stage = Spawn(Stage);
        const auto bricks = make_shared<PrefabComponentFactory>(Part<Brick>());
        services.Provide(make_shared<EntityManager>(services, make_shared<PoolManager>(bricks), 0, 0));
        services.Provide(matrix);
    }

    template <class T>
    T& Part() {
        // The result is dereferenced at once, so T has to be a component that Stage contains.
        return *stage->GetComponentInChildren<T>();
    }

    /// By way of the stored form, as a shipped level is.
    void LayOut() {
        MutableTileManager grid(SerializableTileManager{TileManager(Part<Tilemap>())});
        const auto handler = make_shared<SingleTileHandler>(std::vector<SingleTileHandler::Route>{
            {TileFilter::Create(Piece::Wall), make_shared<MatrixHandler>(make_shared<EntityHandler<Brick>>(), 1, 0)},
            {TileFilter::Create(Piece::Hero), make_shared<TransformHandler>(*stage->Find("Hero"))},
            {TileFilter::Create(Piece::Chaser), make_shared<TransformHandler>(*stage->Find("Chaser"))}});
        TileProcessorExtensions::Process(SingleTileProcessor(handler), services, grid);
        // Runs on the same grid after the handlers have had their turn; the test then expects an
        // empty error log.
        TileProcessorExtensions::Process(TilePostValidator(), services, grid);
    }

    Ref<SceneObject> stage;
    ServiceLocator services;
    std::shared_ptr<Matrix> matrix = make_shared<Matrix>(7, 5);
};

TEST_F(ChaseLevelTest, AChaserRoundsTheWallAndBitesThePlayerWhoWalkedUpToIt) {
    LayOut();
    EXPECT_THAT(Logged(LogLevel::Error), testing::IsEmpty());
    const auto bricks = services.Resolve<IEntityManager>().FindEntities<Brick>();
    // Counts the 1s in the maze by row: 7 + 2 + 3 + 3 + 7 = 22. It is an ASSERT because back()
    // below needs a list that is not empty.
    ASSERT_EQ(bricks.size(), 22u);
    EXPECT_EQ(bricks.back()->Owner().LocalPosition(), Vector3(6, 4, 0));

    const auto steering = make_shared<Steering>(matrix);
    const auto stick = make_shared<JoystickDirectionInteraction>(Part<JoystickView>());
    const auto input = InputExtensions::Poll(make_shared<DirectionInteractionNormalizer>(stick),
                                             [&](Vector2 direction) { steering->stick = direction; });
    Physics2DMoveAgent hero(Part<Rigidbody>(), 4);
    MovementProcessor heroMovement(steering, steering);

    // It notices the hero only from 6 steps away, and the hero starts 8 away.
    const auto chase = make_shared<ChasePositionFinder>(make_shared<Physics2DTarget>(Part<Rigidbody>()), 6,
                                                        GenericPathFinder::CreateAStar(matrix, 0));
    OrthoMoveAgent chaser(*stage->Find("Chaser"), 2, [](Vector2) { return 0; });
    MovementProcessor chaserMovement(chase, chase);

    Victim victim;
    const auto bite = make_shared<FakeAction>();
    // Returns a finished task, so the cooldown begins right after the damage is dealt.
    bite->action = [&] {
        DamageDealer(Bite(0)).Handle(victim);
        return Task<>();
    };
    CooldownActivator jaws(make_shared<FakeStat>(1), 1);

    Player player;
    player.SetReflex([&] {
        // Goes first so that the hero moves by this frame's stick direction and not the last one.
        input->ProcessUpdate(Frame);
        heroMovement.ProcessUpdate(hero, Frame);
        chaserMovement.ProcessUpdate(chaser, Frame);
        jaws.ProcessUpdate(Frame);
        if (glm::distance(hero.Position(), chaser.Position()) < 0.5f) {
            // Called again on every frame within reach; the activator does not fire anew until its
            // cooldown is over.
            jaws.Begin(bite);
        }
        // A failure here leaves only this lambda, not the test, so the frames after it still run.
        ASSERT_TRUE(matrix->GetCost(PointUtils::NearestCell(chaser.Position()), 0).passable);
    });

    player.Wait(1);
    // Still at its start: the way round is 2 up, 4 left and 2 down, 8 steps against a limit of 6.
    EXPECT_EQ(chaser.Position(), Vector2(5, 1));

    player.Press(Target::Screen({100, 300}));
    player.MoveTo(Target::Screen({220, 320}));
    player.Wait(1);
    player.Release();
    // The drag of (120, 20) is mainly to the right, and the wall at x = 4 stops the hero at x = 3.
    // That leaves the chaser 2 + 2 + 2 = 6 steps away, just near enough to notice.
    EXPECT_EQ(hero.Position(), Vector2(3, 1));
    EXPECT_EQ(victim.health, 100);

    ASSERT_TRUE(player.WaitUntil([&] { return victim.health < 100; }, 5));
    player.Wait(2.5f);
    EXPECT_EQ(chaser.Position(), hero.Position());
    // Bites land at 0, 1 and 2 seconds after the first, and the wait of 2.5 ends between two of
    // them: 100 - 3 * 10 = 70.
    EXPECT_EQ(victim.health, 70);
}

}  // namespace
