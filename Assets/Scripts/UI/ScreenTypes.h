/*
 * Declares the one call that registers the UI's component types.
 */
#pragma once

void RegisterScreenTypes();
