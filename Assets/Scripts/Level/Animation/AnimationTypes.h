/*
 * Declares the one call that registers the level's animation components.
 */
#pragma once

void RegisterAnimationTypes();
