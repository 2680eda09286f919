/*
 * Keeps the progress of all modes in memory and writes the whole record back through the data
 * manager. Reads go through `FindMode` and `Read` and create nothing, while changes go through the
 * `Ensure` methods, which add what is absent, and end in `Save`. `Initialize` must finish first,
 * because it replaces the record.
 */
#include "Runtime/Manager/Level/LevelManagerData.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Runtime/Manager/Analytics/AnalyticsManagerExtensions.h"
#include "Runtime/Manager/Common/BackendService.h"
#include "Runtime/Manager/Data/IDataManager.h"

using namespace Engine;
using namespace Zorvane::Internal;

namespace Zorvane {
namespace {

// Loading and saving share this key; another value would leave existing progress unread.
constexpr auto DataKey = "level_manager_data";

void CheckIndex(int level) {
    if (level < 0) {
        throw std::out_of_range("A level index cannot be negative");
    }
}

}  // namespace

void LevelData::Describe(TypeBuilder<LevelData>& type) {
    // These names belong to the saved format and so must stay stable.
    type.Field("stars", &LevelData::stars)
        .Field("scores", &LevelData::scores)
        .Field("is_completed", &LevelData::isCompleted);
}

void LevelModeData::Describe(TypeBuilder<LevelModeData>& type) {
    type.Field("is_unlocked", &LevelModeData::isUnlocked).Field("levels", &LevelModeData::levels);
}

void LevelManagerData::Data::Describe(TypeBuilder<Data>& type) {
    type.Field("modes", &Data::modes);
}

LevelManagerData::LevelManagerData(std::shared_ptr<IAnalyticsManager> analyticsManager,
                                   std::shared_ptr<IDataManager> dataManager)
    : _analyticsManager(std::move(analyticsManager)), _dataManager(std::move(dataManager)) {}

Task<> LevelManagerData::Initialize() {
    co_await WhenAll({_analyticsManager->Initialize(BackendTimeOut), _dataManager->Initialize()});
    _data = _dataManager->LoadCut(DataKey, Data{}, MostLevels);
}

bool LevelManagerData::IsModeUnlocked(const std::string& mode) const {
    const LevelModeData* record = FindMode(mode);
    // A mode can have a record and still be locked, since unlocking a level creates one too.
    return record && record->isUnlocked;
}

void LevelManagerData::UnlockMode(const std::string& mode) {
    EnsureMode(mode).isUnlocked = true;
    Save();
}

int LevelManagerData::GetUnlockedLevels(const std::string& mode) const {
    const LevelModeData* record = FindMode(mode);
    return record && record->levels ? static_cast<int>(record->levels->size()) : 0;
}

void LevelManagerData::UnlockLevel(const std::string& mode, int level) {
    EnsureLevel(mode, level);
    Save();
}

void LevelManagerData::CompleteLevel(const std::string& mode, int level, int stars, int scores, bool isLastLevel) {
    // Must come before the indexing below, because `EnsureLevel` accepts a negative index.
    CheckIndex(level);
    LevelData& record = EnsureLevel(mode, level)[level];
    if (record.isCompleted) {
        // Stars and scores keep their best values separately: 3 stars with 100 points, then 2 with
        // 150, gives 3 and 150.
        record.stars = std::max(record.stars, stars);
        record.scores = std::max(record.scores, scores);
    } else {
        record = {.stars = stars, .scores = scores, .isCompleted = true};
        // Reported at the first completion only, as a number from 1.
        AnalyticsManagerExtensions::SetUserMaxLevel(*_analyticsManager, mode, level + 1);
    }
    if (!isLastLevel) {
        // This may resize the vector and invalidate `record`, so `record` must not be used
        // afterwards.
        EnsureLevel(mode, level + 1);
    }
    Save();
}

const LevelModeData* LevelManagerData::FindMode(const std::string& mode) const {
    return _data.modes && _data.modes->contains(mode) ? &_data.modes->at(mode) : nullptr;
}

LevelData LevelManagerData::Read(const std::string& mode, int level) const {
    CheckIndex(level);
    // An index below the count proves that the mode and its list exist; a higher one gives the
    // defaults.
    return level < GetUnlockedLevels(mode) ? FindMode(mode)->levels->at(level) : LevelData{};
}

LevelModeData& LevelManagerData::EnsureMode(const std::string& mode) {
    if (!_data.modes) {
        _data.modes.emplace();
    }
    // Inserts a locked mode without levels if the id is new.
    return (*_data.modes)[mode];
}

std::vector<LevelData>& LevelManagerData::EnsureLevel(const std::string& mode, int level) {
    auto& levels = EnsureMode(mode).levels;
    if (!levels) {
        levels.emplace();
    }
    // Index 4 in a list of 2 grows it to 5, which also opens levels 2 and 3. A negative index
    // changes nothing.
    if (std::cmp_greater_equal(level, levels->size())) {
        levels->resize(static_cast<std::size_t>(level) + 1);
    }
    return *levels;
}

void LevelManagerData::Save() {
    _dataManager->Set(DataKey, _data);
}

}  // namespace Zorvane
