/*
 * Declares the one call that registers the UI element components.
 */
#pragma once

void RegisterElementTypes();
