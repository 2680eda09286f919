/*
 * Declares the one call that registers the building screen's types.
 */
#pragma once

void RegisterBuildingTypes();
