/*
 * Declares the one call that registers the straw game's type.
 */
#pragma once

void RegisterStrawTapTypes();
