/*
 * Declares the one call that registers the reaction component types.
 */
#pragma once

void RegisterReactionTypes();
