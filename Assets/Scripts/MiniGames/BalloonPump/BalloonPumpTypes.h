/*
 * Declares the call that registers the balloon pump's component type.
 */
#pragma once

void RegisterBalloonPumpTypes();
