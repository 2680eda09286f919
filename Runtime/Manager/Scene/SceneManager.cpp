/*
 * Loads a scene between the two halves of a transition: cover, replace the scene, find its root
 * component, run the initializer, uncover. A load behind a dialog wraps the same path in the
 * dialog's show and hide. Both hold a failure back until their cover is gone and only then pass it
 * on.
 */
#include "Runtime/Manager/Scene/SceneManager.h"

#include <stdexcept>

#include "Engine/Core/ScopeExit.h"
#include "Engine/Scene/Scene.h"

using namespace Engine;

namespace Zorvane {
namespace {

[[noreturn]] void RejectScene(const std::string& sceneName, std::string_view problem) {
    throw std::invalid_argument(fmt::format("sceneName: \"{}\" {}", sceneName, problem));
}

// The first match in the engine's order wins, so a scene with several matching components gives
// whichever is listed first.
Component& FindRoot(const std::string& sceneName, const Type& type) {
    for (Component* component : Scene::FindComponents<Component>()) {
        if (component->GetType().Is(type)) {
            return *component;
        }
    }
    RejectScene(sceneName, "has no " + type.FullName());
}

}  // namespace

void SceneManager::Describe(TypeBuilder<SceneManager>& type) {
    type.Base<ISceneManager>();
}

SceneManager::SceneManager(std::shared_ptr<ICanvasManager> canvasManager, std::shared_ptr<IDialogManager> dialogManager,
                           std::shared_ptr<ISceneTransition> transition)
    : _canvasManager(std::move(canvasManager)),
      _dialogManager(std::move(dialogManager)),
      _transition(std::move(transition)) {}

Task<ISceneManager::Root> SceneManager::Load(Request request) {
    const Task<Root> load = CoverAndReplace(std::move(request));
    // `Outcome` waits without throwing, so `End` runs after a failed load too; `Result` then
    // throws the stored error.
    co_await Outcome(load);
    co_await _transition->End();
    co_return load.Result();
}

Task<ISceneManager::Root> SceneManager::LoadBehindDialog(Request request, const Type* dialogType) {
    const Ref dialog(&CreateLastingDialog(*dialogType));
    co_await dialog->Show();
    const Task<Root> load = Load(std::move(request));
    co_await Outcome(load);
    co_await dialog->Hide();
    co_return load.Result();
}

Task<ISceneManager::Root> SceneManager::CoverAndReplace(Request request) {
    co_await _transition->Begin();
    if (const std::exception_ptr error = co_await Outcome(Scene::Load(request.sceneName))) {
        RejectScene(request.sceneName, "cannot be loaded: " + Log::MessageOf(error));
    }
    const Root root = FindRoot(request.sceneName, *request.rootType);
    co_await request.initializer(*root);
    co_return root;
}

IDialog<>& SceneManager::CreateLastingDialog(const Type& type) {
    // The dialog is created while the static canvas is on top, so the scene load does not take it
    // away. The guard pops the canvas even if creation throws.
    _canvasManager->PushCanvas(_canvasManager->StaticCanvas());
    const ScopeExit pop([this] { _canvasManager->PopCanvas(); });
    return DialogManagerExtensions::CreateDialog(*_dialogManager, type);
}

}  // namespace Zorvane
