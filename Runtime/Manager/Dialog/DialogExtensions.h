#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Runtime/Manager/Dialog/IDialog.h"

/// The waits hear only what happens after they were called: create, await `Show`, then await one of them. When the
/// dialog is destroyed without hiding, as with its scene, the awaiting flow ends there.
namespace Zorvane::DialogExtensions {

/// Replaces both transitions: the panel springs up from `initialScale`, and shrinks back to it.
void AddZoomTransition(IDialog<>& dialog, Engine::SceneObject& transform, float duration, float initialScale);

Engine::Task<> WaitForWillHide(IDialog<>& dialog);

/// Completes when the dialog has hidden.
Engine::Task<> Wait(IDialog<>& dialog);

/// Completes with the result when the dialog has hidden; fails when it hid without one.
template <class T>
Engine::Task<T> GetResult(IDialog<T>& dialog) {
    co_await Wait(dialog);
    co_return dialog.Result();  // The flow resumes inside the dialog's own event, so the dialog is still there.
}

}  // namespace Zorvane::DialogExtensions
