/*
 * Declares the single call that registers the cleaning types.
 */
#pragma once

void RegisterCleaningTypes();
