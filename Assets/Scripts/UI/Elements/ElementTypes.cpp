/*
 * Hands the seven element component types to the engine's type registry in one call, including
 * RectTransformExtension and SplashView, which declare no Describe of their own.
 */
#include "Assets/Scripts/UI/Elements/ElementTypes.h"

#include "Assets/Scripts/UI/Elements/GameButton.h"
#include "Assets/Scripts/UI/Elements/ItemViews.h"
#include "Assets/Scripts/UI/Elements/MenuTabButton.h"
#include "Assets/Scripts/UI/Elements/RectTransformExtension.h"
#include "Assets/Scripts/UI/Elements/SplashView.h"

void RegisterElementTypes() {
    Engine::Type::Register<AnimationTargetView, App::Elements::GameButton, ItemView, ItemViewEffect, MenuTabButton,
                           RectTransformExtension, SplashView>();
}
