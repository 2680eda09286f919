/*
 * Declares the call that registers the bricks game's component types.
 */
#pragma once

void RegisterBricksTypes();
