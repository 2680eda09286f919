/*
 * Declares the single call that registers the result types.
 */
#pragma once

void RegisterResultTypes();
