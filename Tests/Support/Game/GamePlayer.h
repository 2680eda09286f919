#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Tests/Support/Player.h"

/// A `Player` who knows Plumwick: its ads, its levels and how to win them.
class GamePlayer : public Player {
public:
    /// What it does with a full-screen ad.
    enum class Ads {
        Reward,  ///< Takes the reward when there is one, and closes the others.
        Close,   ///< Closes every one, and the notice that follows a refused reward.
        Manual,
    };

    GamePlayer();
    GamePlayer(const GamePlayer&) = delete;

    void SetAds(Ads ads) { _ads = ads; }

    /// Something more to do after every frame, such as taking pictures.
    void SetWatcher(std::function<void()> watcher) { _watcher = std::move(watcher); }

    /// Waits for the splash screen, and for the screen after it to be uncovered.
    void WaitForLaunch();

    /// Waits until that scene is loaded and uncovered. Throws when it is not in time.
    void WaitForScene(std::string_view name);
    /// Waits until that scene is shown and uncovered, or until another has taken its place; answers which.
    bool SettlesIn(std::string_view name);

    /// Waits until that UI object can be pressed and has come to rest, and taps it.
    void Click(std::string_view name);

    /// As the console's command does. Numbers count from 1, and a level's name is that of its folder.
    void GoToLevel(int number);
    void GoToLevel(std::string_view name) { GoToLevel(LevelNumber(name)); }

    /// Plays the open level with its solver until it is won. Throws when it is not.
    void Solve();

    static int LevelNumber(std::string_view name);
    static std::string LevelName(int number);
    static int CurrentLevel();
    static int Balance(const std::string& item);

    /// Whether the open level has been won.
    static bool HasWon();

private:
    void AnswerAds();

    Ads _ads = Ads::Reward;
    std::function<void()> _watcher;
};
