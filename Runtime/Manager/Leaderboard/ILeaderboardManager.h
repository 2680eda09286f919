#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Task.h"
#include "Runtime/Core/Result.h"

namespace Zorvane {

class ILeaderboardEntry {
public:
    virtual ~ILeaderboardEntry() = default;

    virtual std::string DisplayName() const = 0;
    virtual int Rank() const = 0;
    virtual int Score() const = 0;
};

/// Online score tables, by id. This build has no backend for them.
class ILeaderboardManager {
public:
    using Entries = std::vector<std::shared_ptr<ILeaderboardEntry>>;

    virtual ~ILeaderboardManager() = default;

    virtual Engine::Task<Result<Entries>> GetLeaderboard(std::string id, int start, int count) = 0;
    virtual Engine::Task<Result<>> SubmitScore(std::string id, int score) = 0;
};

}  // namespace Zorvane
