#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/Services/Audio.h"
#include "Engine/Content/Asset.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"

/// One entry of the level list.
struct Game {
    static void Describe(Engine::TypeBuilder<Game>& type);

    bool operator==(const Game&) const = default;

    /// For designers: reorder the registered list. Positions count from 1.
    void MoveTo(int indexTo) const;
    void SwapWith(int swapIndex) const;

    void Validate() const;

    int index = 0;        ///< From 1, for designers; play code never reads it.
    bool isLock = false;  ///< Keeps its time when a designer sets every level's.
    std::shared_ptr<Engine::Sprite> icon;
    std::string path;  ///< Of the level's template; "null" for an entry that has none.
    std::shared_ptr<Engine::Sprite> background;
    std::shared_ptr<Engine::Sprite> hint;
    static constexpr float LongestTime =
        99 * 60 + 59;  ///< Seconds: the most that the clock's two digits of minutes show.

    float levelTime = 0;  ///< Seconds of the countdown, above 0 and at most `LongestTime`.
    Engine::Image::Mode typeBackground = Engine::Image::Mode::Stretch;
    Audio backgroundAudio = Audio::NotSet;  ///< `NotSet` leaves the music to the level screen.
};

/// The levels in play order. Level numbers count from 0, and past the last entry the list starts again.
class GameConfigs final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<GameConfigs>& type);

    const std::vector<Game>& GameList() const { return gameList; }
    int Count() const { return static_cast<int>(gameList.size()); }

    /// The position of the entry that a level number plays.
    int GetIndex(int level) const { return level % Count(); }

    /// The number of the level that follows. After the last entry that is the count, which plays the first again.
    int GetNextLevel(int level) const { return GetIndex(level) + 1; }

    const std::shared_ptr<Engine::Sprite>& GetIcon(int level) const;
    const std::shared_ptr<Engine::Sprite>& GetBackground(int level) const { return Entry(level).background; }
    Engine::Image::Mode GetTypeBackground(int level) const { return Entry(level).typeBackground; }
    const std::shared_ptr<Engine::Sprite>& GetHintSprite(int level) const { return Entry(level).hint; }
    float GetLevelTime(int level) const { return Entry(level).levelTime; }
    Audio GetBackgroundAudio(int level) const { return Entry(level).backgroundAudio; }

    /// Null when there is no such template. The second form takes the first entry whose path ends in `name`.
    const Engine::SceneObject* GetLevelTemplate(int level) const;
    const Engine::SceneObject* GetLevelTemplate(std::string_view name) const;

    void ProvideService();

    // For designers. Positions count from 1, except in `SetTime`.

    void UpdateIndex();
    void MoveLevelIndexTo(int gameIndex, int toIndex);
    void SwapLevel(int levelOne, int levelTwo);
    void SetLockGame(bool isLock);
    void LockAll() { SetLockGame(true); }
    void UnlockAll() { SetLockGame(false); }

    /// `levels` is positions from 0 between commas, or empty for every entry that is not locked.
    void SetTime(std::string_view levels, int time);
    static Game SetTime(Game game, float time);
    static Game SetIndex(Game game, int index);

private:
    void OnEnabled() override { ProvideService(); }
    void Validate() const;
    const Game& Entry(int level) const { return gameList.at(GetIndex(level)); }

    std::shared_ptr<Engine::Sprite> defaultIcon;
    std::vector<Game> gameList;
};
