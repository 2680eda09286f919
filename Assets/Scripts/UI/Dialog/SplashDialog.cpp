/*
 * Fades the artwork's canvas group in when the dialog shows and out when it hides, with the
 * artwork's own animators switched off.
 */
#include "Assets/Scripts/UI/Dialog/SplashDialog.h"

#include "Assets/Scripts/UI/Elements/SplashView.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"

using namespace Engine;

void SplashDialog::Describe(TypeBuilder<SplashDialog>& type) {
    type.Base<Dialog<>>()
        .Field("_dialogLayer", &SplashDialog::_dialogLayer)
        .Field("_splashView", &SplashDialog::_splashView);
}

void SplashDialog::OnCreated() {
    SetShowTransitionFactory([this] { return FadeTo(1); });
    SetHideTransitionFactory([this] { return FadeTo(0); });
    // Starts the show from transparent, so that FadeTo(1) has the full range to cover.
    AddObserver({.OnWillShow = [this] { _dialogLayer->SetAlpha(0); }});
    _splashView->SetEnableAnimation(false);
}

Task<> SplashDialog::FadeTo(float alpha) {
    return Tweens::Fade(*_dialogLayer, alpha, 0.15f).AsTask();
}
