#pragma once

#include "Runtime/Manager/Dialog/Dialog.h"

class SplashView;

namespace Engine {
class CanvasGroup;
}

/// The artwork that fades in and out around a scene change.
class SplashDialog final : public Zorvane::Dialog<> {
public:
    static void Describe(Engine::TypeBuilder<SplashDialog>& type);

private:
    void OnCreated() override;
    Engine::Task<> FadeTo(float alpha);

    Engine::Ref<Engine::CanvasGroup> _dialogLayer;
    Engine::Ref<SplashView> _splashView;
};
