/*
 * Declares the call that registers the whack-a-mole types with the engine.
 */
#pragma once

void RegisterWhackAMoleTypes();
