/*
 * Solves the levels in which a tool is rubbed or held over something. Most go through Rub, which
 * works out where the finger must go for the tool's tip to cover the target, and Sweep, which then
 * moves it in rows. The order of tools within a solver is the order in which the level is worked
 * through. Reaches and positions are in world units and fitted to the levels' layouts, so a
 * changed layout may need new numbers.
 */
#include <fmt/format.h>

#include "Tests/Support/Game/Solvers/Solvers.h"

using namespace Engine;

namespace {

constexpr float HandSpeed = 12;  ///< Units a second.

/// With the finger down, goes to and fro over an area of the world, from its top to its bottom.
void Sweep(GamePlayer& player, Rect area, int rows) {
    for (int row = 0; row < rows; ++row) {
        // Rows are spread evenly with both edges included: five rows from 2 down to -2 run at 2,
        // 1, 0, -1 and -2. The divisor is `rows - 1`, so `rows` must be at least 2.
        const float y = area.max.y - area.Size().y * static_cast<float>(row) / static_cast<float>(rows - 1);
        // Alternating the direction starts a row on the side where the last one ended, so the step
        // down stays short.
        const bool rightwards = row % 2 == 0;
        player.MoveTo(Target::World({rightwards ? area.min.x : area.max.x, y}), 0.2f);
        // The time grows with the width to keep the hand's speed about even: 7.4 units take 7.4 /
        // 12 + 0.1, or about 0.72 seconds.
        player.MoveTo(Target::World({rightwards ? area.max.x : area.min.x, y}), area.Size().x / HandSpeed + 0.1f);
    }
}

/// Rubs the "Tip" of a tool over the area that reaches that far each way from an object, and puts the tool down.
void Rub(GamePlayer& player, const std::string& tool, std::string_view object, Vector2 reach, int rows) {
    const Vector2 toTip = player.WaitFor(tool + "/Tip").Position() - player.WaitFor(tool).Position();
    // The finger's path is shifted back by the tip's offset. With the tip at (1, -1) from the tool
    // and the object at the origin, the finger circles around (-1, 1). Both positions are read
    // before the press, while the tool is at rest.
    const Vector2 centre = Vector2(player.WaitFor(object).Position()) - toTip;
    player.Press(tool);
    Sweep(player, {centre - reach, centre + reach}, rows);
    player.Release();
    player.Wait(0.5f);
}

void SolveRugCleaning(GamePlayer& player) {
    for (const auto& [tool, done] : {std::pair("Vacuum", "Vacuumed"), {"Sponge", "Scrubbed"}, {"Shower", "Rinsed"}}) {
        // The check is made anew before each tool, after the previous one has been put down and
        // given time to take effect.
        if (IsReady(done)) {
            Rub(player, tool, "Rug", {3.7f, 2}, 5);
            player.Wait(0.6f);
        }
    }
}

void SolveLuckyTicket(GamePlayer& player) {
    for (const char* panel : {"Panel3", "Panel1", "Panel2"}) {
        Rub(player, "Coin", panel, {1.3f, 0.9f}, 5);
    }
}

void SolveSmearedWindow(GamePlayer& player) {
    Rub(player, "Spray", "Window", {3, 2}, 3);
    Rub(player, "Squeegee", "Window", {3.4f, 2.9f}, 6);
}

void SolveCatSalon(GamePlayer& player) {
    Rub(player, "Scissors", "CoatShine", {3.5f, 2.6f}, 6);
    Rub(player, "Brush", "CoatShine", {2.5f, 2.2f}, 5);
    Rub(player, "Perfume", "CoatShine", {2, 2}, 7);
    player.Drag("Bow", "BowSpot", 0.8f);
}

void SolveSeedling(GamePlayer& player) {
    // The cloud is held through the whole loop and released only after the last plant.
    player.Press("Cloud");
    for (const char* plant : {"Tulip", "Tree", "Sunflower"}) {
        // Only x comes from the plant; the height stays at 4, so the cloud passes above them all.
        player.MoveTo(Target::World({player.WaitFor(plant).Position().x, 4}), 0.5f);
        player.Wait(3.5f);
    }
    player.Release();
}

void SolveTeaTime(GamePlayer& player) {
    for (int guest = 1; guest <= 3; ++guest) {
        const std::string cup = fmt::format("Guest{}/Cup", guest);
        if (IsReady(cup + "/Tea")) {
            const Vector2 overCup = player.WaitFor(cup + "/PourZone").Position();
            // The teapot is held 1.5 units to the right of its position. The same offset is added
            // to the sweep, so the pot's own position, not the finger, moves within 0.3 units of
            // the pour zone. For a zone at (2, 1) the finger circles around (3.5, 1).
            const Vector2 grip{1.5f, 0};
            player.Press(Target::World(Vector2(player.WaitFor("Teapot").Position()) + grip));
            Sweep(player, {overCup + grip - 0.3f, overCup + grip + 0.3f}, 5);
            player.Release();
            player.Wait(0.4f);
        }
        // Any cube that is still on the saucer.
        for (int sugar = 1; sugar <= 3 && IsReady(cup + "/SugarHole"); ++sugar) {
            // A cube used for an earlier guest is no longer found and is passed over. The loop's
            // condition looks at the hole again before the next cube, so it stops once this cup
            // takes no more.
            if (Player::Find(fmt::format("Sugar{}", sugar))) {
                player.Drag(fmt::format("Sugar{}", sugar), cup + "/SugarHole", 0.7f);
                player.Wait(0.5f);
            }
        }
    }
}

}  // namespace

void AddCleaningSolvers(Solvers& solvers) {
    solvers["RugCleaning"] = SolveRugCleaning;
    solvers["LuckyTicket"] = SolveLuckyTicket;
    solvers["SmearedWindow"] = SolveSmearedWindow;
    solvers["CatSalon"] = SolveCatSalon;
    solvers["Seedling"] = SolveSeedling;
    solvers["TeaTime"] = SolveTeaTime;
}
