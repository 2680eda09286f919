/*
 * Declares the one call that registers the grid's component types.
 */
#pragma once

void RegisterGridTypes();
