/*
 * Declares the call that registers the dialog types.
 */
#pragma once

void RegisterDialogTypes();
