/*
 * Declares the call that registers the service component types.
 */
#pragma once

void RegisterServiceTypes();
