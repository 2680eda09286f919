/*
 * Declares the single call that registers the level's status types.
 */
#pragma once

void RegisterStatusTypes();
