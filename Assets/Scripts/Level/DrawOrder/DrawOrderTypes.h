/*
 * Declares the call that registers the draw order components as engine types.
 */
#pragma once

void RegisterDrawOrderTypes();
