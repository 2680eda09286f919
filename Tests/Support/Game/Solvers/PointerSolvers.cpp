/*
 * Solves the levels that are played by dragging, swiping and holding. Swipe is the shared gesture
 * for pulls and throws, while plain drags carry a thing to its named spot. Positions are read just
 * before a gesture because earlier ones may have moved things. Loops that repeat a gesture are
 * bounded, so a solver that gets nowhere returns and leaves it to GamePlayer::Solve to report the
 * missing win.
 */
#include <fmt/format.h>

#include "Assets/Scripts/Level/Pointer/DragBehaviours.h"
#include "Tests/Support/Game/Solvers/Solvers.h"

using namespace Engine;

namespace {

Vector2 Place(GamePlayer& player, std::string_view name) {
    return player.WaitFor(name).Position();
}

/// Takes hold at `from`, moves by `way`, and holds on for that long.
void Swipe(GamePlayer& player, Vector2 from, Vector2 way, float hold = 0) {
    player.Press(Target::World(from));
    player.MoveTo(Target::World(from + way), 0.3f);
    // Some things respond only to a pull that is kept up, so the finger rests at the far end
    // before it lets go. With a hold of 0 the gesture ends as a throw.
    player.Wait(hold);
    player.Release();
}

void Carrots(GamePlayer& player) {
    for (const std::string plot : {"Plot1", "Plot2", "MolePlot", "Plot3", "Plot4", "GiantPlot"}) {
        if (const SceneObject* leaves = Player::Find(plot + "/Leaves")) {
            // The giant plot needs a pull held three times as long as the others.
            Swipe(player, leaves->Position(), {0, 2.4f}, plot == "GiantPlot" ? 1.2f : 0.4f);
        }
    }
}

void CowAndPail(GamePlayer& player) {
    for (const char* berry : {"Strawberry1", "Strawberry2", "Strawberry3"}) {
        if (Player::Find(berry)) {
            player.Drag(berry, "Cow/Head");
            player.Wait(0.5f);
        }
    }
    player.Drag("Pail", "PailSpot");
    for (int pull = 0; pull < 20 && !Player::Find("Full/Milk"); ++pull) {
        // Even pulls take the right teat and odd ones the left. A pull starts 0.4 units below the
        // teat's position and goes 1.2 further down.
        Swipe(player, Place(player, pull % 2 ? "LeftTeat" : "RightTeat") - Vector2(0, 0.4f), {0, -1.2f}, 0.3f);
    }
}

/// Throws each paper at a point above the bin, again and again from wherever it comes to rest.
void PaperToss(GamePlayer& player) {
    for (int round = 0; round < 6; ++round) {
        for (const char* name : {"Paper3", "Paper2", "Paper1", "Paper4"}) {
            if (const Ref paper = Player::Find(name)) {
                const Vector2 from = paper->Position();
                const Vector2 bin = Place(player, "Bin");
                const bool onFloor = from.y < bin.y;
                // From the floor the throw is scaled to the distance: a bin at (4, -1) and a paper
                // at (0, -3) give (4, 2) * 0.8 = (3.2, 1.6). A paper at or above the bin's height
                // gets a fixed throw.
                Swipe(player, from, onFloor ? (bin - from) * 0.8f : Vector2(2.4f, 1.6f));
                // The paper must come to rest before the next throw, since a later round reads its
                // position anew.
                player.Wait(2);
            }
        }
    }
}

void ClockHands(GamePlayer& player) {
    const Vector2 axle = Place(player, "Dial");
    for (const std::string hand : {"Minute", "Hour"}) {
        if (const SceneObject* tip = Player::Find(hand + "Hand/Tip")) {
            // The hand is taken by its tip and dropped on the matching point of its outline, which
            // turns it to the right angle.
            player.Drag(Target::World(tip->Position()), Target::World(Place(player, hand + "Outline/Catch")), 0.8f);
        }
    }
    for (const auto& [number, seat] :
         {std::pair("Three", Vector2(2.2f, 0)), {"Six", {0, -2.2f}}, {"Nine", {-2.2f, 0}}}) {
        // The seats are offsets from the dial's centre, so the numbers follow the clock wherever
        // it stands.
        player.Drag(number, Target::World(axle + seat));
        player.Wait(0.4f);
    }
    if (const SceneObject* pendulum = Player::Find("Pendulum")) {
        // By its bob, onto the bob of its outline.
        const Vector3 toBob{0, -1.3f, 0};
        // TransformPoint applies the pendulum's own rotation and scale, so the grip lands on the
        // bob even when it hangs at an angle.
        player.Drag(Target::World(pendulum->TransformPoint(toBob)),
                    Target::World(player.WaitFor("Hook").TransformPoint(toBob)));
    }
}

/// In the worst order, so that treats pile up at every obstacle.
void Trapdoor(GamePlayer& player) {
    player.Hold("Dispenser", 1.5f);
    player.Wait(1);
    if (Player::Find("Cork")) {
        player.Tap("Cork");
    }
    player.Wait(2);
    // The remainder gives the shortest turn to 16 degrees, counting a half turn as the same tilt.
    // At 350 degrees, 16 - 350 = -334 becomes 26, and the result stays within 90 either way.
    const float tilt = std::remainder(16 - player.WaitFor("Seesaw").EulerAngles().z, 180.0f);
    // Sideways movement turns the seesaw, and a positive tilt needs a swipe to the left, hence the
    // minus sign. Dividing by the degrees per unit gives the length of the swipe.
    Swipe(player, Place(player, "Seesaw"), {-tilt / GamePlay::Activity::TouchAndRotate::DegreesPerUnit, 0});
    player.Hold("Dispenser", 2);
    player.Wait(4);
    player.Tap("Lever/Arm");
    // More treats are released only after three seconds without success, and at most five times.
    for (int helping = 0; helping < 5 && !player.WaitUntil([] { return Player::Find("HappyPlum"); }, 3); ++helping) {
        player.Hold("Dispenser", 1);
    }
}

void Snowball(GamePlayer& player) {
    for (int stroke = 0; stroke < 40 && !Player::Find("Clothes"); ++stroke) {
        if (const SceneObject* ball = Player::Find("Ball")) {
            // The ball is rolled left until it is beyond -1 and then back to the right, so it
            // keeps moving within reach: from 0 it goes towards -2, and from there towards 0.
            Swipe(player, ball->Position(), {ball->Position().x < -1 ? 2 : -2, 0}, 0.3f);
        } else {
            // There may be no ball for a moment, and waiting uses up a stroke, so the loop still
            // ends.
            player.Wait(0.5f);
        }
    }
    player.Wait(0.5f);
    for (const auto& [garment, spot] : {std::pair("Hat", "HatSpot"),
                                        {"Scarf", "ScarfSpot"},
                                        {"Nose", "NoseSpot"},
                                        {"Twig1", "LeftArmSpot"},
                                        {"Twig2", "RightArmSpot"}}) {
        // The garment is looked for under "Clothes", so one that is not there is skipped instead
        // of being waited for.
        if (Player::Find(std::string("Clothes/") + garment)) {
            player.Drag(garment, spot, 0.6f);
            player.Wait(0.3f);
        }
    }
}

}  // namespace

void AddPointerSolvers(Solvers& solvers) {
    // The keys must equal the levels' folder names, because GamePlayer::Solve asks for a solver by
    // that name.
    solvers.insert({{"Carrots", Carrots},
                    {"CowAndPail", CowAndPail},
                    {"PaperToss", PaperToss},
                    {"ClockHands", ClockHands},
                    {"Trapdoor", Trapdoor},
                    {"Snowball", Snowball}});
}
