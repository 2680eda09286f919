/*
 * Declares the one call that registers the touch component types.
 */
#pragma once

void RegisterTouchTypes();
