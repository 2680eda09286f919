/*
 * Declares the one function that registers the hot pot's type.
 */
#pragma once

void RegisterHotPotTypes();
