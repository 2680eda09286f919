/*
 * Declares the one function that registers this game's types.
 */
#pragma once

void RegisterHoldTheBallTypes();
