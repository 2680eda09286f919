/*
 * Declares the call that makes the cutting types known to the engine.
 */
#pragma once

void RegisterCuttingTypes();
