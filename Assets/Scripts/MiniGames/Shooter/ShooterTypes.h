/*
 * Declares the one call that registers the shooter game's types.
 */
#pragma once

void RegisterShooterTypes();
