/*
 * Declares the call that makes the container types known to the engine.
 */
#pragma once

void RegisterContainerTypes();
