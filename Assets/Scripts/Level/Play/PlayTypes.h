/*
 * Declares the one call that registers the play component types.
 */
#pragma once

void RegisterPlayTypes();
