#pragma once

#include "Engine/Core/Task.h"

namespace Zorvane {
class IConsoleManager;
class ISceneManager;
class IStoreManager;
}  // namespace Zorvane

/// The game's own rows in the hidden debug console.
namespace DebugCommands {

void AddTo(Zorvane::IConsoleManager& console, Zorvane::ISceneManager& scenes, Zorvane::IStoreManager& store);

/// `number` counts from 1; anything lower is ignored.
Engine::Task<> GoToLevel(Zorvane::ISceneManager& scenes, int number);

}  // namespace DebugCommands
