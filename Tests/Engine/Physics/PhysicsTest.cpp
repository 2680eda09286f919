/*
 * Checks collider queries, contact callbacks and moving bodies. Queries see a changed transform at
 * once, whereas callbacks come out of simulation steps, so contact tests step before they read. A
 * Feeler writes each contact and parting to a list with the other object's tag, and only counts
 * the callbacks that repeat while two colliders touch.
 */
#include "Engine/Physics/ContactListeners.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Feeler : public Component, public ITriggerListener, public ICollisionListener {
public:
    // Empties the list, so each call returns only the events since the last one.
    std::vector<std::string> Take() { return std::exchange(_events, {}); }

    std::function<void()> onContact = [] {};
    int stays = 0;

private:
    void OnTriggerContact(Collider& other) override {
        _events.push_back("contact " + other.Owner().Tag());
        // Runs after the entry is written, so anything the hook sets off, such as a leave event,
        // is listed behind its contact.
        onContact();
    }
    void OnTriggerOverlap(Collider&) override { ++stays; }
    void OnTriggerLeave(Collider& other) override { _events.push_back("leave " + other.Owner().Tag()); }
    void OnCollisionContact(Collider& other) override { _events.push_back("hit " + other.Owner().Tag()); }
    void OnCollisionStay(Collider&) override { ++stays; }
    void OnCollisionLeave(Collider& other) override { _events.push_back("part " + other.Owner().Tag()); }

    std::vector<std::string> _events;
};

class PhysicsTest : public EngineTest {
protected:
    // The box is 1 high and centred at -0.5, which puts its top at y 0.
    static constexpr auto Floor = R"({"tag": "floor", "position": [0, -0.5], "BoxCollider": {"size": [20, 1]}})";
    // A concave outline: walls up to y 2 on both sides of a hollow from x -1 to 1, whose bottom is
    // at y 0.
    static constexpr auto Cup = R"({"tag": "cup", "PolygonCollider": {"paths":
        [[[-2, 2], [-1, 2], [-1, 0], [1, 0], [1, 2], [2, 2], [2, -1], [0, -1], [-2, -1]]]}})";

    Feeler& Feel(std::string_view json) { return Spawn(json).AddComponent<Feeler>(); }

    static std::vector<std::string> Tags(const std::vector<Collider*>& colliders) {
        std::vector<std::string> tags;
        tags.reserve(colliders.size());
        for (const Collider* collider : colliders) {
            tags.push_back(collider->Owner().Tag());
        }
        return tags;
    }
};

TEST_F(PhysicsTest, QueriesSeeTheTransformsAtOnceAndAnswerNearestFirst) {
    Spawn(Cup).SetPosition({0, 0, 5});
    SceneObject& box = Spawn(R"({"tag": "box", "BoxCollider": {"size": [2, 1], "offset": [1, 0], "isTrigger": true}})");
    Spawn(R"({"tag": "disc", "position": [6, 0], "scale": 2, "CircleCollider": {"radius": 0.5}})");

    // The offset makes the box span x 0 to 2 and y -0.5 to 0.5, so the point is its very corner,
    // and edges count. The box at z 0 comes before the cup at z 5.
    EXPECT_THAT(Tags(Physics::OverlapPoint({2, -0.5f})), ElementsAre("box", "cup"));
    // The point is in the hollow of the cup, which is not part of its shape.
    EXPECT_THAT(Physics::OverlapPoint({0, 1}), IsEmpty());
    // Scale 2 gives the disc a radius of 1. The point is 0.8 off on both axes, about 1.13 from the
    // centre, so it misses, while a box around it reaches the disc.
    EXPECT_THAT(Physics::OverlapPoint({6.8f, 0.8f}), IsEmpty());
    EXPECT_THAT(Tags(Physics::OverlapBox({6.8f, 0.8f}, {0.4f, 0.4f})), ElementsAre("disc"));

    box.SetLocalEulerAngles({0, 0, 90});
    box.SetLocalScale({2, 1, 1});
    box.SetPosition({0, 0, 7});
    // Scaling stretches the local x span to 0 to 4 and the quarter turn stands it upright, so the
    // box now covers y 0 to 4 without any step in between.
    EXPECT_THAT(Tags(Physics::OverlapPoint({0, 3.9f})), ElementsAre("box"));
    const Bounds bounds = box.RequireComponent<Collider>().GetBounds();
    EXPECT_THAT(bounds.min, IsNear(Vector3(-0.5f, 0, 7)));
    EXPECT_THAT(bounds.max, IsNear(Vector3(0.5f, 4, 7)));

    // Takes the box out of the way of the rays below; an inactive object is not hit.
    box.SetActive(false);
    EXPECT_THAT(Physics::Raycast({0, 5}, {0, -2}).value().point, IsNear(Vector2(0, 0)));
    EXPECT_THAT(Physics::Raycast({9, 0}, {-1, 0}).value().point, IsNear(Vector2(7, 0)));
    // The disc's edge at x 7 is 2 away from the start, just beyond this limit of 1.9.
    EXPECT_FALSE(Physics::Raycast({9, 0}, {-1, 0}, 1.9f));
    EXPECT_FALSE(Physics::Raycast({9, 0}, {1, 0}));
    // A ray without direction still finds the collider that its start lies in.
    EXPECT_EQ(Physics::Raycast({6, 0}, {0, 0}).value().collider->Owner().Tag(), "disc");
}

TEST_F(PhysicsTest, AColliderWithoutMeasuresTakesThemFromItsPicture) {
    WriteResource("wedge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="320" viewBox="0 0 320 320"
        data-pivot="0 0"><path d="M0 0 L0 320 L320 320 Z" fill="#000"/></svg>)");
    SceneObject& wedge = Spawn(R"({"SpriteRenderer": {"sprite": "wedge.svg", "flipX": true},
        "BoxCollider": {}, "PolygonCollider": {}})");
    const Bounds bounds = wedge.RequireComponent<BoxCollider>().GetBounds();
    // The picture is 3 units wide and its pivot is the lower left corner, so flipping it puts the
    // box at x -3 to 0.
    EXPECT_THAT(bounds.min, IsNear(Vector3(-3, 0, 0)));
    EXPECT_THAT(bounds.max, IsNear(Vector3(0, 3, 0)));
    EXPECT_TRUE(wedge.RequireComponent<PolygonCollider>().OverlapsPoint({-1, 1}));
    // The flipped triangle has its right angle at the origin and legs of 3. At (-1, 1) the
    // distances add up to 2, which is inside; at (-2, 2) they add up to 4, outside it though still
    // within the box.
    EXPECT_FALSE(wedge.RequireComponent<PolygonCollider>().OverlapsPoint({-2, 2}));
}

TEST_F(PhysicsTest, ATriggerFeelsWhatIsMovedIntoItWithoutAnyBody) {
    Feeler& zone = Feel(R"({"tag": "zone", "BoxCollider": {"size": [2, 2], "isTrigger": true}})");
    Feeler& knife = Feel(R"({"tag": "knife", "position": [5, 0], "CircleCollider": {"radius": 0.5}})");
    Step();
    // The knife reaches from 1.4 back to 0.9, inside the zone's edge at 1. The differing z does
    // not matter.
    knife.Owner().SetPosition({1.4f, 0, 3});
    Step(3);
    // The zone's corner (1, 1) is now about 0.57 away, more than the radius of 0.5, although the
    // bounds still overlap.
    knife.Owner().SetPosition({1.4f, 1.4f, 3});
    Step();
    EXPECT_THAT(zone.Take(), ElementsAre("contact knife", "leave knife"));
    EXPECT_THAT(knife.Take(), ElementsAre("contact zone", "leave zone"));
    // Of the three steps in touch, the first gives the contact and the other two count as stays.
    EXPECT_EQ(zone.stays, 2);

    knife.Owner().SetPosition({0, 0, 0});
    Step();
    knife.Owner().SetActive(false);
    Step();
    knife.Owner().SetActive(true);
    Step();
    knife.Owner().Destroy();
    Step(2);
    // Hiding the knife sends a leave, but destroying it does not, so the list ends with a contact.
    EXPECT_THAT(zone.Take(), ElementsAre("contact knife", "leave knife", "contact knife"));
}

TEST_F(PhysicsTest, ABulletThatHidesItselfHitsExactlyOneTarget) {
    Feeler& bullet = Feel(R"({"tag": "bullet", "CircleCollider": {"radius": 1, "isTrigger": true}})");
    Feeler& first = Feel(R"({"CircleCollider": {"radius": 1}})");
    Feeler& second = Feel(R"({"CircleCollider": {"radius": 1}})");
    // All three circles lie on one spot. Hiding the bullet in its first callback must keep the
    // second target from being told, though its pair already overlaps.
    bullet.onContact = [&] { bullet.Owner().SetActive(false); };
    Step(2);
    EXPECT_THAT(first.Take(), ElementsAre("contact bullet", "leave bullet"));
    EXPECT_THAT(second.Take(), IsEmpty());
}

TEST_F(PhysicsTest, ABallRestsInAConcaveCupUntilTheCupIsMovedAway) {
    // Moves the floor's top to y -5, well below the cup.
    Spawn(Floor).SetPosition({0, -5.5f, 0});
    SceneObject& cup = Spawn(Cup);
    Feeler& ball = Feel(R"({"position": [0, 4, 2], "Rigidbody": {},
        "children": {"Skin": {"CircleCollider": {"radius": 0.5}}}})");
    // The collider is on the child, so the child's own Feeler is the one read here.
    Feeler& skin = ball.Owner().Child(0).AddComponent<Feeler>();
    Advance(3);
    EXPECT_LT(glm::distance(ball.Owner().Position(), Vector3(0, 0.5f, 2)), 0.03f);
    EXPECT_GT(skin.stays, 60);

    ball.Owner().SetLocalScale(Vector3(1.5f));
    Advance(1);
    // Scaling the body scales its child's circle too: a radius of 0.75 resting on y 0.
    EXPECT_NEAR(ball.Owner().Position().y, 0.75f, 0.03f);

    cup.SetPosition({9, 0, 0});
    Advance(3);
    // The floor's top at -5 plus the radius of 0.75.
    EXPECT_NEAR(ball.Owner().Position().y, -4.25f, 0.03f);
    EXPECT_THAT(skin.Take(), ElementsAre("hit cup", "part cup", "hit floor"));
}

TEST_F(PhysicsTest, APerfectlyBouncyBallKeepsItsSpeedEvenWhenItGrazes) {
    Spawn(Floor);
    // The gap of 0.2 closes at 0.5 per second, so the ball hits after about 0.4 seconds and has
    // left again by the end. Only the vertical speed may turn round.
    Feeler& ball = Feel(R"({"position": [0, 0.7], "Rigidbody": {"gravityScale": 0, "velocity": [5, -0.5]},
        "CircleCollider": {"radius": 0.5, "bounciness": 1, "friction": 0}})");
    Advance(1);
    EXPECT_THAT(ball.RequireComponent<Rigidbody>().Velocity(), IsNear(Vector2(5, 0.5f)));
    EXPECT_THAT(ball.Take(), ElementsAre("hit floor", "part floor"));
}

TEST_F(PhysicsTest, ABodyObeysForcesItsTypeAndItsSimulatedSwitch) {
    auto& body = Spawn(R"({"Rigidbody": {"mass": 2, "gravityScale": 0}, "BoxCollider": {"size": [3, 3]}})")
                     .RequireComponent<Rigidbody>();
    // The force acts for one step: 120 / 2 / 60 gives a speed of 1, so one second moves the body
    // by 1.
    body.AddForce({120, 0});
    Advance(1);
    EXPECT_THAT(body.Position(), IsNear(Vector2(1, 0)));

    body.SetSimulated(false);
    Advance(1);
    EXPECT_THAT(Physics::OverlapPoint({1, 0}), IsEmpty());
    // Its speed was kept while it was switched off, so it goes on from 5 to 6.
    body.SetSimulated(true);
    body.SetPosition({5, 5});
    Advance(1);
    EXPECT_THAT(body.Position(), IsNear(Vector2(6, 5)));

    body.SetGravityScale(1);
    // Turning kinematic drops the speed, and neither the force nor gravity moves the body from
    // here on.
    body.SetBodyType(BodyType::Kinematic);
    body.AddForce({120, 0});
    Advance(1);
    EXPECT_THAT(body.Position(), IsNear(Vector2(6, 5)));
    body.SetBodyType(BodyType::Dynamic);
    Advance(1);
    // Exactly one second of gravity: the force added while kinematic was not saved up.
    EXPECT_THAT(body.Velocity(), IsNear(Physics::Gravity));
}

TEST_F(PhysicsTest, SteppedByHandABodyWithoutSolidCollidersFalls) {
    Physics::SetAutoSimulation(false);
    auto& body = Spawn(R"({"Rigidbody": {}, "BoxCollider": {"size": [1, 0]}})").RequireComponent<Rigidbody>();
    Advance(1);
    Physics::Simulate(0.1f);
    // The second that passed before added nothing; only the 0.1 simulated by hand counts.
    EXPECT_THAT(body.Velocity(), IsNear(Physics::Gravity * 0.1f));
}

TEST_F(PhysicsTest, TheSameSceneTumblesTheSameWayEveryTime) {
    const auto tumble = [this] {
        // Each run needs a fresh start, or crates of the first run would take part in the second.
        Restart();
        Spawn(Floor);
        SceneObject* crate = nullptr;
        for (int level = 0; level < 6; ++level) {
            crate = &Spawn(R"({"rotation": 20, "Rigidbody": {}, "BoxCollider": {"size": [1, 1], "bounciness": 0.3}})");
            crate->SetPosition({level * 0.2f, 1 + level * 1.5f, 0});
        }
        Advance(4);
        return std::pair(crate->Position(), crate->EulerAngles());
    };
    const auto first = tumble();
    EXPECT_EQ(tumble(), first);
    // The last crate starts at y 8.5 with a turn of 20 degrees. These two checks show that it
    // really fell and turned, since equal results would mean little for a still scene.
    EXPECT_LT(first.first.y, 3);
    EXPECT_GT(std::abs(first.second.z - 20), 5);
}

}  // namespace
