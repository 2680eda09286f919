/*
 * Declares the tracker of one attempt, which holds its level, running time and trail until they
 * are reported through the listener. Ending an attempt does not clear the level; that waits for
 * `Dispose`.
 */
#pragma once

#include <memory>
#include <string>

#include "Runtime/Manager/Analytics/Trackers/TrackerListeners.h"

namespace Zorvane::Internal {

/// Keeps an attempt's time and trail. It accepts every step in every state.
class PlayTracker : public IPlayTracker {
public:
    // The dot is not among the signs in `PositionPattern`, so these marks cannot be mistaken for a
    // cell's step code.
    static constexpr const char* StepDie = ".D";
    static constexpr const char* StepRevive = ".R";
    static constexpr const char* StepQuit = ".Q";
    static constexpr const char* StepFail = ".F";
    static constexpr const char* StepComplete = ".C";

    PlayTracker(std::shared_ptr<IPlayTrackerListener> listener, std::shared_ptr<ILevel> level);

    void ProcessUpdate(float delta) override;
    void Start() override;
    void Die(std::optional<Engine::Vector2> position, const Reason& reason) override;
    void Revive(const Reason& reason) override;
    void Quit(const Reason& reason) override;
    void Fail(const Reason& reason) override;
    void Complete(const Reason& reason) override;
    void AddStep(const std::string& step) override;
    void Dispose() override;

private:
    enum class PlayState { Initialized, Play, Die, End };

    // Records the new state and appends the mark together, so call it before reporting an ending.
    void Enter(PlayState state, const char* step);

    std::shared_ptr<IPlayTrackerListener> _listener;
    std::shared_ptr<ILevel> _level;
    // Grows for the tracker's whole life; reporting does not empty it.
    IPlayTrackerListener::Steps _steps;
    bool _disposed = false;
    PlayState _state = PlayState::Initialized;
    float _elapsed = 0;  ///< Seconds.
};

}  // namespace Zorvane::Internal
