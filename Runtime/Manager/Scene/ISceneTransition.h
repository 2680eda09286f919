#pragma once

#include <functional>

#include "Engine/Core/Task.h"

namespace Zorvane {

/// Covers the screen before a scene load and uncovers it afterwards.
class ISceneTransition {
public:
    virtual ~ISceneTransition() = default;

    virtual Engine::Task<> Begin() = 0;
    virtual Engine::Task<> End() = 0;
};

/// A transition made of two functions.
class ActionSceneTransition final : public ISceneTransition {
public:
    ActionSceneTransition(std::function<Engine::Task<>()> begin, std::function<Engine::Task<>()> end)
        : _begin(std::move(begin)), _end(std::move(end)) {}

    Engine::Task<> Begin() override { return _begin(); }
    Engine::Task<> End() override { return _end(); }

private:
    std::function<Engine::Task<>()> _begin;
    std::function<Engine::Task<>()> _end;
};

/// A plain cut.
class NullSceneTransition final : public ISceneTransition {
public:
    Engine::Task<> Begin() override { return {}; }
    Engine::Task<> End() override { return {}; }
};

}  // namespace Zorvane
