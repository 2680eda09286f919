/*
 * Plays levels in which objects are put in place or switched, by reading the scene's state and
 * repeating a gesture until that state is reached. Where the outcome can't be known beforehand,
 * the loop looks again on each round and has a cap, so it ends even if the level never gets there.
 * The registration at the end ties each function to its level name.
 */
#include <fmt/format.h>

#include "Assets/Scripts/Level/Reactions/ChangeSpritePlus.h"
#include "Assets/Scripts/Level/Results/FillHole.h"
#include "Tests/Support/Game/Solvers/Solvers.h"

using namespace Engine;

namespace {

void SolveBookshelf(GamePlayer& player) {
    // Each in turn goes to the right end, from the shortest to the tallest.
    for (int book = 0; book < 6; ++book) {
        // All six go to the same point, so the order of the drags decides the order on the shelf.
        player.Drag(fmt::format("Book{}", book), Target::World({4.6f, -2}), 0.8f);
        player.Wait(0.4f);
    }
}

void PackBox(GamePlayer& player, const std::string& kind) {
    SceneObject& box = player.WaitFor(kind + "Box");
    // A box whose sprite index is not 0 is tapped before packing; one already at 0 is left alone,
    // as a tap would be an extra one.
    if (box.RequireComponent<GamePlay::Activity::ChangeSpritePlus>().IndexChange() != 0) {
        player.Tap(box);
    }
    for (int look = 0, packed = 0; look < 50 && packed < 3; ++look) {
        // Counted anew on each look, so the loop ends only after a pass that finds all three
        // pieces in their holes. A piece dragged in this pass is counted in the next.
        packed = 0;
        for (int piece = 1; piece <= 3; ++piece) {
            const SceneObject& food = player.WaitFor(fmt::format("{}{}", kind, piece));
            if (FillHole::IsFilled(food)) {
                // A loose piece is picked up only while its x lies between -4.5 and 4.5; one
                // further out waits for a later look.
                ++packed;
            } else if (std::abs(food.Position().x) < 4.5f) {
                player.Drag(Target::World(food.Position()), box, 0.6f);
            }
        }
        player.Wait(0.4f);
    }
    player.Tap(box);
}

void SolveLunchBelt(GamePlayer& player) {
    for (const char* kind : {"Strawberry", "RiceBall", "Cookie"}) {
        PackBox(player, kind);
    }
}

void SolveCampfire(GamePlayer& player) {
    for (const char* log : {"Log1", "Log2", "Log3"}) {
        player.Drag(log, "Pit", 0.7f);
        player.Wait(0.4f);
    }
    for (const auto& [tool, place] : {std::pair{"Match", "Kindling"}, {"Marshmallow", "Flame"}}) {
        // The finger stays down at the place until the tool is no longer active, or for 10
        // seconds; lifting it sooner would end the hold.
        player.Press(tool);
        player.MoveTo(place, 0.7f);
        (void)player.WaitUntil([&] { return !Player::Find(tool); }, 10);
        player.Release();
        player.Wait(0.5f);
    }
}

void SolvePepperSoup(GamePlayer& player) {
    for (int look = 0; look < 20 && !Player::Find("PepperGoal"); ++look) {
        if (SceneObject* vegetable = Player::Find("Vegetable")) {
            player.Tap(*vegetable);
        }
        player.Wait(0.6f);
    }
    player.Press("Shaker");
    for (int shake = 0; shake < 40 && Player::Find("Shaker"); ++shake) {
        // Swings between x = 1 and x = -1 at height 3.5 until the shaker is gone, at most 40 moves
        // or 16 seconds.
        player.MoveTo(Target::World({shake % 2 == 0 ? 1 : -1, 3.5f}), 0.4f);
    }
    player.Release();
}

void SolveBedtimeLamps(GamePlayer& player) {
    // Those that also switch another lamp come first. A lamp may light up only once the room has settled.
    const std::array lamps{"Pendant", "Mushroom", "Star", "TableLamp"};
    // Answers the first lamp in the array's order whose Lit child is active, or null when none is.
    const auto lit = [&]() -> const char* {
        const auto found = std::ranges::find_if(lamps, [](std::string lamp) { return Player::Find(lamp + "/Lit"); });
        return found == lamps.end() ? nullptr : *found;
    };
    player.Wait(0.5f);
    for (int tap = 0; tap < 8 && lit(); ++tap) {
        // Asked again after every tap, since one tap may change several lamps; a lamp early in the
        // array is dealt with again if it has come back on.
        player.Tap(lit());
        player.Wait(0.6f);
    }
}

void SolveTilePortrait(GamePlayer& player) {
    constexpr float TileSize = 2.531f;
    const Vector2 middle = player.WaitFor("Tiles").Position();
    for (int tile = 0; tile < 9; ++tile) {
        // Rows run from the top left: tile 0 is at (-1, 1) tile sizes from the middle, tile 5 at
        // (1, 0) and tile 8 at (1, -1). The object names count from 1.
        const Vector2 home = middle + Vector2(tile % 3 - 1, 1 - tile / 3) * TileSize;
        if (SceneObject* piece = Player::Find(fmt::format("Tile{}", tile + 1));
            piece && glm::distance(Vector2(piece->Position()), home) > 1) {
            player.Drag(*piece, Target::World(home + Vector2(0.5f, -0.4f)), 0.6f);
            player.Wait(0.4f);
        }
    }
}

}  // namespace

void AddTriggerSolvers(Solvers& solvers) {
    solvers["Bookshelf"] = SolveBookshelf;
    solvers["LunchBelt"] = SolveLunchBelt;
    solvers["Campfire"] = SolveCampfire;
    solvers["PepperSoup"] = SolvePepperSoup;
    solvers["BedtimeLamps"] = SolveBedtimeLamps;
    solvers["TilePortrait"] = SolveTilePortrait;
}
