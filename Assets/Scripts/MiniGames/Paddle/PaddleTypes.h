/*
 * Declares the call that registers the paddle games' component types.
 */
#pragma once

void RegisterPaddleTypes();
