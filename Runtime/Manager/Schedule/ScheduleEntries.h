#pragma once

#include "Engine/Core/Ref.h"
#include "Runtime/Manager/Schedule/IScheduleManager.h"

namespace Zorvane::Internal {

/// What every kind of timer keeps.
class BaseScheduleEntry : public IScheduleEntry {
public:
    BaseScheduleEntry(Engine::Ref<IScheduleManager> manager, int id) : _manager(std::move(manager)), _id(id) {}

    int Id() const override { return _id; }
    bool IsExpired() const override { return _isExpired; }
    float Elapsed() const override { return _elapsed; }
    float Duration() const override { return 0; }
    void Clear() override;

    void Expire() { _isExpired = true; }
    virtual void ProcessUpdate(float delta) { _elapsed += delta; }

private:
    Engine::Ref<IScheduleManager> _manager;
    int _id;  ///< Unique in its manager.
    bool _isExpired = false;
    float _elapsed = 0;  ///< Seconds of the manager's clock.
};

/// Fires each time its interval has passed.
class LoopScheduleEntry final : public BaseScheduleEntry {
public:
    LoopScheduleEntry(Engine::Ref<IScheduleManager> manager, int id, float interval, IScheduleManager::Callback action)
        : BaseScheduleEntry(std::move(manager), id), _interval(interval), _action(std::move(action)) {}

    void ProcessUpdate(float delta) override;

private:
    float _interval;  ///< Seconds of the manager's clock.
    IScheduleManager::Callback _action;
    float _accumulatedDelta = 0;  ///< Seconds of the manager's clock since it last fired.
};

/// Fires once, when its delay has passed.
class OnceScheduleEntry final : public BaseScheduleEntry {
public:
    OnceScheduleEntry(Engine::Ref<IScheduleManager> manager, int id, float delay, IScheduleManager::Callback action)
        : BaseScheduleEntry(std::move(manager), id), _delay(delay), _action(std::move(action)) {}

    float Duration() const override { return _delay; }
    void ProcessUpdate(float delta) override;

private:
    float _delay;  ///< Seconds of the manager's clock.
    IScheduleManager::Callback _action;
};

/// Fires in every update.
class UpdateScheduleEntry final : public BaseScheduleEntry {
public:
    UpdateScheduleEntry(Engine::Ref<IScheduleManager> manager, int id, IScheduleManager::UpdateCallback action)
        : BaseScheduleEntry(std::move(manager), id), _action(std::move(action)) {}

    void ProcessUpdate(float delta) override;

private:
    IScheduleManager::UpdateCallback _action;
};

}  // namespace Zorvane::Internal
