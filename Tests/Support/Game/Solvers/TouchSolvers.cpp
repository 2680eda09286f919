/*
 * Plays levels that are solved by tapping, dragging and cutting, one function for each. Most build
 * object names from a number or a word and ask `IsReady` or `Find` first, so steps already done
 * are skipped and a solver can start on a half-played level. The pauses let the scene run on
 * between gestures.
 */
#include <fmt/format.h>

#include "Tests/Support/Game/Solvers/Solvers.h"

using namespace Engine;

namespace {

void SolveShapeSorter(GamePlayer& player) {
    for (const std::string shape : {"Star", "Heart", "Triangle", "Ball"}) {
        player.Drag(shape, shape + "Hole", 0.8f);
        player.Wait(0.5f);
    }
}

void SolveBubbleWrap(GamePlayer& player) {
    for (int bubble = 1; bubble <= 16; ++bubble) {
        player.Tap(fmt::format("Bubble{}", bubble));
        player.Wait(0.25f);
    }
    player.Wait(0.6f);
    player.Tap("BigBubble");
}

void SolveMelon(GamePlayer& player) {
    int cut = 0;
    for (const char* fruit : {"Melon/CutLine", "HalfRight/CutLine", "HalfLeft/CutLine"}) {
        // The number advances even when a cut is skipped, so that each fruit keeps its own knife
        // and cut: HalfLeft goes with Cut3 and Knife3.
        if (!IsReady(fmt::format("Cut{}", ++cut))) {
            continue;
        }
        const float x = player.WaitFor(fruit).Position().x;
        // One press carries the knife to the line's x at height 0 and then straight down to -5;
        // the whole path shares one second.
        player.DragAlong({fmt::format("Knife{}", cut), Target::World({x, 0}), Target::World({x, -5})}, 1);
        player.Wait(0.8f);
    }
    player.Drag("WedgeRightA", "Mouth", 0.8f);
}

void SolveJigsaw(GamePlayer& player) {
    constexpr int Pieces = 6;
    // Round again for a piece that lay on the box or under another piece, and did not come along.
    for (int round = 0; round < 3; ++round) {
        // At most one tap per piece in a round, and none once the box is no longer active.
        for (int tap = 0; tap < Pieces && Player::Find("Rocker/Box"); ++tap) {
            player.Tap("Rocker/Box");
            player.Wait(0.4f);
        }
        for (int piece = 1; piece <= Pieces; ++piece) {
            const std::string hole = fmt::format("Hole{}", piece);
            // Filled holes and pieces that aren't out yet are left for a later round or need
            // nothing more.
            if (IsReady(hole) && Player::Find(fmt::format("Piece{}", piece))) {
                player.Drag(fmt::format("Piece{}", piece), hole, 0.8f);
                player.Wait(0.4f);
            }
        }
    }
}

void SolveBanana(GamePlayer& player) {
    for (int strip = 0; strip < 3 && IsReady("Peeled"); ++strip) {
        player.Tap("Peel");
        player.Wait(0.7f);
    }
    for (const char* piece : {"Piece1", "Piece2", "Piece3"}) {
        if (Player::Find(piece)) {
            player.Drag(piece, "Mouth1", 0.8f);
            player.Wait(0.6f);
        }
    }
}

void SolveAttic(GamePlayer& player) {
    constexpr Vector2 BeamToTorch{0, -3.5f};
    for (const auto& [kitten, covers] :
         {std::pair{"WhiteKitten", 3}, {"BrownKitten", 1}, {"GreyKitten", 1}, {"GingerKitten", 3}}) {
        if (!Player::Find(kitten)) {
            continue;  // Found already.
        }
        // Kept as a point, so that all the taps land on the same spot whatever becomes of the
        // kitten.
        const Vector2 place = player.WaitFor(kitten).Position();
        player.Drag("Torch", Target::World(place + BeamToTorch), 0.8f);
        // One tap more than there are covers: 4 for a kitten with 3, and 2 for a kitten with 1.
        for (int tap = 0; tap <= covers; ++tap) {
            player.Wait(0.6f);
            player.Tap(Target::World(place));
        }
    }
}

}  // namespace

void AddTouchSolvers(Solvers& solvers) {
    solvers["ShapeSorter"] = SolveShapeSorter;
    solvers["BubbleWrap"] = SolveBubbleWrap;
    solvers["Melon"] = SolveMelon;
    solvers["Jigsaw"] = SolveJigsaw;
    solvers["Banana"] = SolveBanana;
    solvers["Attic"] = SolveAttic;
}
