/*
 * Declares the call that registers the balloons game's component type.
 */
#pragma once

void RegisterBalloonsTypes();
