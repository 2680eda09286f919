/*
 * Declares the call that registers the candy sorting game's component type.
 */
#pragma once

void RegisterCandySortTypes();
