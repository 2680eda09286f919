/*
 * Declares the call that registers the auto and timed components.
 */
#pragma once

void RegisterAutoTypes();
