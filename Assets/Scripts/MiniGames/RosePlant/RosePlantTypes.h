/*
 * Declares the call that registers the rose game's component types.
 */
#pragma once

void RegisterRosePlantTypes();
