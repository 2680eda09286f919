/*
 * Declares the one call that registers the pointer component types.
 */
#pragma once

void RegisterPointerTypes();
