/*
 * Declares the one call that registers the slipper game's type.
 */
#pragma once

void RegisterSlippersTypes();
