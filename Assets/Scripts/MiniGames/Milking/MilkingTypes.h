/*
 * Declares the one function that registers the milking game's types.
 */
#pragma once

void RegisterMilkingTypes();
