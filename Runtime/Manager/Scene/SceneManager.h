/*
 * Declares the scene manager, which joins a transition that covers the screen with the canvas and
 * dialog managers needed for loads behind a dialog.
 */
#pragma once

#include "Runtime/Manager/Canvas/ICanvasManager.h"
#include "Runtime/Manager/Dialog/IDialogManager.h"
#include "Runtime/Manager/Scene/ISceneManager.h"
#include "Runtime/Manager/Scene/ISceneTransition.h"

namespace Zorvane {

/// Loads are not queued: each runs its own steps.
class SceneManager final : public ISceneManager, public std::enable_shared_from_this<SceneManager> {
public:
    static void Describe(Engine::TypeBuilder<SceneManager>& type);

    SceneManager(std::shared_ptr<ICanvasManager> canvasManager, std::shared_ptr<IDialogManager> dialogManager,
                 std::shared_ptr<ISceneTransition> transition);

private:
    Engine::Task<Root> Load(Request request) override;
    Engine::Task<Root> LoadBehindDialog(Request request, const Engine::Type* dialogType) override;

    // The steps that may fail while the screen is covered, kept apart so that `Load` can uncover
    // it either way.
    Engine::Task<Root> CoverAndReplace(Request request);
    IDialog<>& CreateLastingDialog(const Engine::Type& type);

    std::shared_ptr<ICanvasManager> _canvasManager;
    std::shared_ptr<IDialogManager> _dialogManager;
    // Used without a null check, so it must be set.
    std::shared_ptr<ISceneTransition> _transition;
};

}  // namespace Zorvane
