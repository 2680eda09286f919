#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Task.h"
#include "Engine/Core/Type.h"

namespace Zorvane {

class IAnalyticsManager;
class IDataManager;

/// The saved progress. It takes any mode id: reading an unknown mode or level gives the defaults and stores nothing.
class ILevelManagerData {
public:
    virtual ~ILevelManagerData() = default;

    virtual Engine::Task<> Initialize() = 0;
    virtual bool IsModeUnlocked(const std::string& mode) const = 0;
    virtual void UnlockMode(const std::string& mode) = 0;
    virtual int GetUnlockedLevels(const std::string& mode) const = 0;
    virtual int GetStars(const std::string& mode, int level) const = 0;
    virtual int GetScores(const std::string& mode, int level) const = 0;
    virtual bool IsCompleted(const std::string& mode, int level) const = 0;
    virtual void UnlockLevel(const std::string& mode, int level) = 0;
    virtual void CompleteLevel(const std::string& mode, int level, int stars, int scores, bool isLastLevel) = 0;
};

namespace Internal {

struct LevelData {
    static void Describe(Engine::TypeBuilder<LevelData>& type);

    int stars = 0;   ///< Stars.
    int scores = 0;  ///< Points.
    bool isCompleted = false;
};

struct LevelModeData {
    static void Describe(Engine::TypeBuilder<LevelModeData>& type);

    bool isUnlocked = false;
    std::optional<std::vector<LevelData>> levels;  ///< One for each unlocked level. It only grows.
};

}  // namespace Internal

/// Keeps the progress in one record, which it saves after every change.
class LevelManagerData final : public ILevelManagerData {
public:
    /// Far more levels than a mode of the game has. A record with more was not written by the game, and what lies
    /// past them is not read: the first levels' progress is, and the record as it was is kept aside.
    static constexpr std::size_t MostLevels = 10'000;

    LevelManagerData(std::shared_ptr<IAnalyticsManager> analyticsManager, std::shared_ptr<IDataManager> dataManager);

    Engine::Task<> Initialize() override;
    bool IsModeUnlocked(const std::string& mode) const override;
    void UnlockMode(const std::string& mode) override;
    int GetUnlockedLevels(const std::string& mode) const override;
    int GetStars(const std::string& mode, int level) const override { return Read(mode, level).stars; }
    int GetScores(const std::string& mode, int level) const override { return Read(mode, level).scores; }
    bool IsCompleted(const std::string& mode, int level) const override { return Read(mode, level).isCompleted; }
    void UnlockLevel(const std::string& mode, int level) override;
    void CompleteLevel(const std::string& mode, int level, int stars, int scores, bool isLastLevel) override;

private:
    struct Data {
        static void Describe(Engine::TypeBuilder<Data>& type);

        std::optional<std::map<std::string, Internal::LevelModeData>> modes;
    };

    const Internal::LevelModeData* FindMode(const std::string& mode) const;
    Internal::LevelData Read(const std::string& mode, int level) const;
    Internal::LevelModeData& EnsureMode(const std::string& mode);
    /// The mode's records, which then reach at least to that level.
    std::vector<Internal::LevelData>& EnsureLevel(const std::string& mode, int level);
    void Save();

    std::shared_ptr<IAnalyticsManager> _analyticsManager;
    std::shared_ptr<IDataManager> _dataManager;
    Data _data;
};

}  // namespace Zorvane
