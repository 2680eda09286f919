/*
 * Declares the one call that registers the shared level components.
 */
#pragma once

void RegisterCommonTypes();
