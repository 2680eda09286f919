/*
 * Declares the one function that registers the card game's types.
 */
#pragma once

void RegisterCardTypes();
