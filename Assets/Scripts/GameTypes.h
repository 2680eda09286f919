#pragma once

/// Lets content files name every component and asset: the engine's, the framework's and the game's.
void RegisterGameTypes();
