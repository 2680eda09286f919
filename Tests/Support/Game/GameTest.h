#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/Json.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Tests/Support/Coverage.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Game/GamePlayer.h"

/// The real game, on an empty data folder.
class GameTest : public EngineTest {
public:
    /// The level list that the game ships with, read without the engine, which is not running yet when the tests are
    /// listed.
    static Engine::Json ShippedLevelList();
    /// The names of its levels, which are those of their folders, in its order.
    static std::vector<std::string> ShippedLevelNames();

protected:
    GameTest();

    /// Starts the game, or quits and starts it again, with `Options()` as they now are, and waits for the screen after
    /// the splash screen.
    void Launch();

    /// Launches into a level written in the test, which takes the first level's place, and answers its root. It gets
    /// one more check, which never completes, unless `canBeWon`. Call it once, and in place of `Launch`.
    Engine::SceneObject& OpenLevel(std::string_view json, bool canBeWon = false);

    /// The `T` on the active object of that name.
    template <class T>
    T& Get(std::string_view name) {
        return player.WaitFor(name, 0).RequireComponent<T>();
    }

    /// The parts of the building on the village's screen and the bubbles over them that the screen's name, counter or
    /// buttons lie on.
    static std::vector<std::string> BuildingUnderTheScreen(const std::vector<Drawn>& drawn);

    template <class T>
    static T& Service() {
        return Zorvane::ServiceLocator::Instance().Resolve<T>();
    }

    GamePlayer player;
};
