/*
 * Plays small levels through the player's finger, one free function per level, each reading the
 * scene through `Player::Find` or `WaitFor` to decide its next gesture. The loops that wait for a
 * change in the scene are capped, so a level that doesn't react ends the solver instead of hanging
 * the test. The last function enters them all in the table under their level names.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "Tests/Support/Game/Solvers/Reflexes.h"
#include "Tests/Support/Game/Solvers/Solvers.h"

using namespace Engine;

namespace {

// The pause between gestures: 18 frames at 60 a second.
constexpr float Glance = 0.3f;

/// Strokes down from a point, a pull or a push of a pump, and back up.
void Stroke(Player& player, Vector2 top, float length) {
    // The finger must already be down at the top, for only moves are made here; one stroke takes
    // 21 frames down and 15 back.
    player.MoveTo(Target::World(top - Vector2(0, length)), 0.35f);
    player.MoveTo(Target::World(top), 0.25f);
}

void SolveHotPot(GamePlayer& player) {
    for (const char* food : {"Mushroom", "Shrimp", "Greens", "Corn"}) {
        // Dragging by name throws when no such object is active, so food that is absent is passed
        // over.
        if (Player::Find(food)) {
            player.Drag(food, "Broth");
            player.Wait(Glance);
        }
    }
    player.Wait(1);
    for (const char* button : {"Power", "Plus", "Plus", "Plus", "Plus", "Plus"}) {
        player.Tap(button);
        player.Wait(Glance);
    }
}

/// Keeps the seal where the ball was seen, at the speed of a calm hand.
void SolveHoldTheBall(GamePlayer& player) {
    constexpr float HandSpeed = 9;
    constexpr float Reach = 2.8f;
    const Ref ball = player.WaitFor("Ball");
    Vector2 finger = player.WaitFor("Seal").Position();
    player.Press(Target::World(finger));
    Reflexes::Track(
        player, [&] { return std::clamp(ball->Position().x, -Reach, Reach); },
        [&](float x) {
            // One frame covers at most 9 / 60 = 0.15 units, so the finger trails a fast ball
            // rather than jumping to it. Only x changes; the height stays that of the seal at the
            // start.
            finger = Math::MoveTowards(finger, {x, finger.y}, HandSpeed * Player::Frame);
            player.MoveTo(Target::World(finger), Player::Frame);
        },
        GamePlayer::HasWon);
    player.Release();
}

void SolveBalloonPump(GamePlayer& player) {
    const Vector2 grip = player.WaitFor("Handle").Position();
    // Counts how many of the three floating balloons are active now.
    const auto filled = [] {
        return std::ranges::count_if(std::array{"RedFloating", "YellowFloating", "BlueFloating"}, Player::Find);
    };
    for (int balloon = 0; balloon < 3; ++balloon) {
        player.Press(Target::World(grip));
        // Strokes go on only while the count equals this balloon's index: with one already
        // floating, balloon 1 is pumped until the count reads 2, or for 8 strokes.
        for (int stroke = 0; stroke < 8 && filled() == balloon; ++stroke) {
            Stroke(player, grip, 2.3f);
        }
        player.Release();
        player.Wait(Glance);
    }
}

/// From the top of the heap down, each to a free place of its pair: its own, or its partner's.
void SolveSlippers(GamePlayer& player) {
    for (const std::string kind : {"Duck", "Frog", "Bunny"}) {
        for (const std::string side : {"Right", "Left"}) {
            if (!IsReady(kind + side)) {
                continue;
            }
            const std::string other = side == "Right" ? "Left" : "Right";
            // A slipper that finds its own place taken goes to the other of the pair: DuckRight
            // tries DuckRightPlace, then DuckLeftPlace.
            player.Drag(kind + side, (IsReady(kind + side + "Place") ? kind + side : kind + other) + "Place");
            player.Wait(Glance);
        }
    }
}

void SolveMilking(GamePlayer& player) {
    for (int pull = 0; pull < 16 && !Player::Find("HeadHappy"); ++pull) {
        // Even pulls take the left teat and odd ones the right, at most 8 each. The position is
        // read anew for each pull, and the grip is 0.6 units below it.
        const Vector2 teat = player.WaitFor(pull % 2 == 0 ? "LeftTeat" : "RightTeat").Position() - Vector3(0, 0.6f, 0);
        player.Drag(Target::World(teat), Target::World(teat - Vector2(0, 1.3f)));
        player.Wait(Glance);
    }
}

void SolveFlowerBush(GamePlayer& player) {
    // Read once before the shaking, so that every swing is measured from the same middle even if
    // the blossoms move.
    const Vector2 crown = player.WaitFor("Bush").Find("Blossoms")->Position();
    player.Press(Target::World(crown));
    // Swings one unit to either side, 15 frames a move, until the blossoms are no longer active or
    // 30 moves are made.
    for (int shake = 0; shake < 30 && Player::Find("Blossoms"); ++shake) {
        player.MoveTo(Target::World(crown + Vector2(shake % 2 == 0 ? 1 : -1, 0)));
    }
    player.Release();
    for (SceneObject* blossom : player.WaitFor("LastBlossoms").Children()) {
        player.Wait(Glance);
        player.Tap(*blossom);
    }
}

void SolveMosquito(GamePlayer& player) {
    const auto mosquito = []() -> std::optional<Vector2> {
        // The position is wrapped as an optional, so that an absent mosquito is told apart from
        // one at the origin.
        const SceneObject* seen = Player::Find("GameKill.Mosquito");
        return seen ? std::optional<Vector2>(seen->Position()) : std::nullopt;
    };
    for (int swat = 0; swat < 40 && Reflexes::TapOnSight(player, mosquito, 0); ++swat) {
        player.Wait(0.1f);
    }
}

void SolveBalloons(GamePlayer& player) {
    // Looks again before each tap, because a tap by name throws once no such object is active.
    for (int tap = 0; tap < 14 && Player::Find("BalloonAndRope"); ++tap) {
        player.Tap("BalloonAndRope");
        player.Wait(Glance);
    }
}

}  // namespace

void AddSmallGameSolvers(Solvers& solvers) {
    solvers["HotPot"] = SolveHotPot;
    solvers["HoldTheBall"] = SolveHoldTheBall;
    solvers["BalloonPump"] = SolveBalloonPump;
    solvers["Slippers"] = SolveSlippers;
    solvers["Milking"] = SolveMilking;
    solvers["FlowerBush"] = SolveFlowerBush;
    solvers["Mosquito"] = SolveMosquito;
    solvers["Balloons"] = SolveBalloons;
}
