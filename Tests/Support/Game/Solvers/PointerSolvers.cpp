#include <fmt/format.h>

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
    player.Wait(hold);
    player.Release();
}

void Carrots(GamePlayer& player) {
    for (const std::string plot : {"Plot1", "Plot2", "MolePlot", "Plot3", "Plot4", "GiantPlot"}) {
        Swipe(player, Place(player, plot + "/Leaves"), {0, 2.4f}, plot == "GiantPlot" ? 1.2f : 0.4f);
    }
}

void CowAndPail(GamePlayer& player) {
    for (const char* berry : {"Strawberry1", "Strawberry2", "Strawberry3"}) {
        player.Drag(berry, "Cow/Head");
        player.Wait(0.5f);
    }
    player.Drag("Pail", "PailSpot");
    for (int pull = 0; pull < 20 && !Player::Find("Full/Milk"); ++pull) {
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
                Swipe(player, from, onFloor ? (bin - from) * 0.8f : Vector2(2.4f, 1.6f));
                player.Wait(2);
            }
        }
    }
}

void ClockHands(GamePlayer& player) {
    const Vector2 axle = Place(player, "Dial");
    for (const auto& [number, seat] : {std::pair("Three", Vector2(2.2f, 0)), {"Six", {0, -2.2f}}}) {
        player.Drag(number, Target::World(axle + seat));
        player.Wait(0.4f);
    }
    for (const std::string hand : {"Minute", "Hour"}) {
        const Vector2 tip = Place(player, hand + "Hand/Tip");
        const Vector2 goal = Place(player, hand + "Outline/Catch");
        player.DragAlong({Target::World(tip), Target::World(axle + Vector2(-2, 0.5f)), Target::World(goal)}, 1);
    }
    // By its bob, onto the bob of its outline.
    const Vector2 bob = player.WaitFor("Pendulum").TransformPoint({0, -1.3f, 0});
    player.Drag(Target::World(bob), Target::World(Place(player, "Hook") - Vector2(0, 1.3f)));
}

/// In the worst order, so that treats pile up at every obstacle.
void Trapdoor(GamePlayer& player) {
    player.Hold("Dispenser", 1.5f);
    player.Wait(1);
    player.Tap("Cork");
    player.Wait(2);
    Swipe(player, Place(player, "Seesaw"), {-1.6f, 0});
    player.Hold("Dispenser", 2);
    player.Wait(4);
    player.Tap("Lever/Arm");
    for (int helping = 0; helping < 5 && !player.WaitUntil([] { return Player::Find("HappyPlum"); }, 3); ++helping) {
        player.Hold("Dispenser", 1);
    }
}

void Snowball(GamePlayer& player) {
    for (int roll = 1; roll <= 3; ++roll) {
        const std::string ball = fmt::format("Roll{}/Ball", roll);
        const Vector2 start = Place(player, ball);
        player.Press(ball);
        for (int stroke = 0; stroke < 20 && Player::Find(ball); ++stroke) {
            player.MoveTo(Target::World(start + Vector2(stroke % 2 ? 0 : 2, 0)), 0.5f);
        }
        player.Release();
    }
    player.WaitFor("Clothes");
    player.Wait(0.5f);
    for (const auto& [garment, spot] : {std::pair("Hat", "HatSpot"),
                                        {"Scarf", "ScarfSpot"},
                                        {"Nose", "NoseSpot"},
                                        {"Twig1", "LeftArmSpot"},
                                        {"Twig2", "RightArmSpot"}}) {
        player.Drag(garment, spot, 0.6f);
        player.Wait(0.3f);
    }
}

}  // namespace

void AddPointerSolvers(Solvers& solvers) {
    solvers.insert({{"Carrots", Carrots},
                    {"CowAndPail", CowAndPail},
                    {"PaperToss", PaperToss},
                    {"ClockHands", ClockHands},
                    {"Trapdoor", Trapdoor},
                    {"Snowball", Snowball}});
}
