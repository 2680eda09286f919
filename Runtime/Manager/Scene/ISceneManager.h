#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Component.h"

namespace Zorvane {

/// Changes the screen. A load answers the new scene's root component, the first `T` on an active object, after the
/// initializer has prepared it under cover. A load that fails uncovers the screen before it says so.
class ISceneManager {
public:
    template <class T>
    using Initializer = std::function<Engine::Task<>(T&)>;

    virtual ~ISceneManager() = default;

    /// Behind the configured transition.
    template <class T>
    Engine::Task<Engine::Ref<T>> LoadScene(std::string sceneName, Initializer<T> initializer) {
        return RootOf<T>(Load(RequestFor<T>(std::move(sceneName), std::move(initializer))));
    }

    /// The same, inside the cover of a `TDialog` on the persistent canvas.
    template <class TScene, class TDialog>
    Engine::Task<Engine::Ref<TScene>> LoadTransitionScene(std::string sceneName, Initializer<TScene> initializer) {
        return RootOf<TScene>(LoadBehindDialog(RequestFor<TScene>(std::move(sceneName), std::move(initializer)),
                                               &Engine::TypeOf<TDialog>()));
    }

protected:
    using Root = Engine::Ref<Engine::Component>;

    struct Request {
        std::string sceneName;
        const Engine::Type* rootType;
        Initializer<Engine::Component> initializer;
    };

    virtual Engine::Task<Root> Load(Request request) = 0;
    virtual Engine::Task<Root> LoadBehindDialog(Request request, const Engine::Type* dialogType) = 0;

private:
    template <class T>
    static Request RequestFor(std::string sceneName, Initializer<T> initializer) {
        return {std::move(sceneName), &Engine::TypeOf<T>(),
                [initializer = std::move(initializer)](Engine::Component& root) {
                    return initializer(dynamic_cast<T&>(root));
                }};
    }

    template <class T>
    static Engine::Task<Engine::Ref<T>> RootOf(Engine::Task<Root> load) {
        co_return dynamic_cast<T*>((co_await load).Get());
    }
};

/// Loads nothing, calls no initializer and answers null.
class NullSceneManager final : public ISceneManager {
public:
    static void Describe(Engine::TypeBuilder<NullSceneManager>& type) { type.Base<ISceneManager>(); }

private:
    Engine::Task<Root> Load(Request) override { return Engine::FromResult(Root()); }
    Engine::Task<Root> LoadBehindDialog(Request, const Engine::Type*) override { return Engine::FromResult(Root()); }
};

/// The loads without an initializer.
namespace SceneManagerExtensions {

template <class T>
Engine::Task<Engine::Ref<T>> LoadScene(ISceneManager& sceneManager, std::string sceneName) {
    return sceneManager.LoadScene<T>(std::move(sceneName), [](T&) { return Engine::Task<>(); });
}

template <class TScene, class TDialog>
Engine::Task<Engine::Ref<TScene>> LoadTransitionScene(ISceneManager& sceneManager, std::string sceneName) {
    return sceneManager.LoadTransitionScene<TScene, TDialog>(std::move(sceneName),
                                                             [](TScene&) { return Engine::Task<>(); });
}

}  // namespace SceneManagerExtensions
}  // namespace Zorvane
