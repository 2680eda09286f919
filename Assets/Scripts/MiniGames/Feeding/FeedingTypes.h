/*
 * Declares the one function that registers the feeding game's types.
 */
#pragma once

void RegisterFeedingTypes();
