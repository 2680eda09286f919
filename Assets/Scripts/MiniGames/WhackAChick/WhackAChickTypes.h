/*
 * Declares the one call that registers the chick game's types.
 */
#pragma once

void RegisterWhackAChickTypes();
