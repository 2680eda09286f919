/*
 * Declares the single call that registers the level screen's types.
 */
#pragma once

void RegisterLevelScreenTypes();
