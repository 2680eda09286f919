/*
 * Checks how animations pose a skeleton, without looking at drawn pixels. The fixture writes a
 * doll of two bones, two slots and two animations, and the tests play these on tracks, advance the
 * time and read the bones, the slot pictures and an object that rides on a bone. The last test
 * loads faulty files and expects errors that name the place.
 */
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        for (const std::string name : {"arm", "calm", "happy"}) {
            WriteResource("Doll/" + name + ".svg",
                          R"(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="320"/>)");
        }
        // A slot given as a plain string sits on the bone of its own name; "Face" names its bone
        // instead. Slots count in the order of the file, so "Face" is slot 1. An empty attachment
        // name takes the picture away.
        WriteResource("Doll/doll.json", R"({
            "bones": {"Body": {"position": [0, 1]}, "Arm": {"parent": "Body", "position": [2, 0]}},
            "slots": {"Arm": "arm", "Face": {"bone": "Body", "attachment": "calm"}},
            "mix": 0.5,
            "animations": {
                "turn": {"Body": {"rotate": [[1, 180, "Linear"]]}, "Face": {"attachment": [[0.4, "happy"], [0.9, ""]]}},
                "reach": {"duration": 2, "Arm": {"move": [[0, [1, 0]]]}}
            }})");
    }

    SkeletonAnimation& SpawnDoll() {
        // "Ring" rides on the arm and keeps its distance from it: the arm rests at (2, 1) and the
        // ring at (3, 1), so it stays 1 further along the arm.
        return Spawn(R"({"SkeletonAnimation": {"skeleton": "Doll/doll.json", "riders": {"Arm": ["./Ring"]}},
                         "children": {"Ring": {"position": [3, 1, -1]}}})")
            .RequireComponent<SkeletonAnimation>();
    }
};

TEST_F(SkeletonTest, TracksPoseBonesSlotsAndRiders) {
    SkeletonAnimation& doll = SpawnDoll();
    const SceneObject& ring = doll.Owner().Child(0);
    EXPECT_THAT(doll.GetRenderer().LocalBounds().max, IsNear(Vector2(3.5f, 2.5f)));
    EXPECT_EQ(doll.GetSkeleton().Picture(1)->Name(), "calm");

    const auto turn = doll.State().SetAnimation(0, "turn", false);
    doll.State().SetAnimation(1, "reach", true);
    Advance(0.5f);
    // Stops "turn" at 0.5 seconds, so at 90 degrees, while "reach" goes on and has long been mixed
    // in when the pose is read.
    turn->timeScale = 0;
    Advance(3);
    // "reach" moves the arm 1 further out, so the ring is 4 from the body. Turned by 90 degrees
    // that is (0, 4), and with the body at (0, 1) it makes (0, 5).
    EXPECT_THAT(ring.Position(), IsNear(Vector3(0, 5, -1)));
    EXPECT_NEAR(ring.EulerAngles().z, 90, 0.01f);
    EXPECT_EQ(doll.GetSkeleton().Picture(1)->Name(), "happy");

    // Far past the end of an animation that does not loop, the last pose holds: at 180 degrees the
    // ring is at (-4, 1), and the face has lost its picture at 0.9.
    turn->trackTime = 7;
    Step();
    EXPECT_THAT(ring.Position(), IsNear(Vector3(-4, 1, -1)));
    EXPECT_EQ(doll.GetSkeleton().Picture(1), nullptr);
}

TEST_F(SkeletonTest, AnEntryReportsEachLoopAndItsReplacementMixesIn) {
    SkeletonAnimation& doll = SpawnDoll();
    std::vector<TrackEvent> events;
    doll.State().SetAnimation(0, "turn", true, [&](TrackEvent event) { events.push_back(event); });
    // "turn" lasts one second, so 2.5 seconds complete it twice and leave the body at 90 degrees.
    Advance(2.5f);
    doll.State().SetAnimation(0, "reach", false);
    Advance(0.25f);
    // Halfway through the mix of 0.5 seconds, half of the 90 degrees is left, as "reach" does not
    // turn the body.
    EXPECT_NEAR(doll.GetSkeleton().Pose()[0].rotation, 45, 0.01f);
    EXPECT_THAT(events,
                ElementsAre(TrackEvent::Completed, TrackEvent::Completed, TrackEvent::Interrupted, TrackEvent::Ended));
    // An unknown name throws and leaves the track as it was.
    EXPECT_THAT([&] { doll.State().SetAnimation(0, "fly", false); }, ThrowsWith("\"fly\""));
    EXPECT_EQ(doll.State().GetCurrent(0)->animation.name, "reach");
}

TEST_F(SkeletonTest, AFaultInTheFileIsNamedWithItsPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("slots": {"Leg": "arm"})", "no bone \"Leg\""},
        {R"("slots": {"Arm": "wing"})", "no such picture"},
        {R"("animations": {"wave": {"Arm": {"spin": []}}})", "spin"},
        {R"("animations": {"wave": {"Arm": {"rotate": [[2, 0], [1, 0]]}}})", "no earlier"},
        {R"("bonse": {})", "bonse"},
    };
    for (const auto& [section, problem] : cases) {
        // The section is put into an otherwise valid file, so the error can only come from it. The
        // expected text must appear together with the file's name.
        WriteResource("Doll/broken.json", R"({"bones": {"Arm": {}}, )" + section + "}");
        EXPECT_THAT([] { Resources::Load<SkeletonData>("Doll/broken.json"); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("broken.json"), testing::HasSubstr(problem))));
    }
}

}  // namespace
