/*
 * Declares the call that registers the trigger component types.
 */
#pragma once

void RegisterTriggerTypes();
