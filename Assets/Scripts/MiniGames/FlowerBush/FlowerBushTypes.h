/*
 * Declares the one function that registers the flower bush's type.
 */
#pragma once

void RegisterFlowerBushTypes();
