/*
 * Declares the call that registers the entity components as engine types.
 */
#pragma once

void RegisterEntityTypes();
