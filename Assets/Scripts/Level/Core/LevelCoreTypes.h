/*
 * Declares the call that makes the level core types known to the engine.
 */
#pragma once

void RegisterLevelCoreTypes();
