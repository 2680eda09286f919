/*
 * Declares the call that registers the mosquito game's component type.
 */
#pragma once

void RegisterMosquitoTypes();
