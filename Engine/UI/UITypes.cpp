/*
 * Hands the UI's component types to the engine's type registry in one call, with no other state or
 * logic.
 */
#include "Engine/UI/UITypes.h"

#include "Engine/UI/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/PointerSurface.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"

namespace Engine {

void RegisterUITypes() {
    // The concrete GridLayout, HorizontalLayout and VerticalLayout are listed, but LayoutGroup
    // itself is not.
    Type::Register<Animator, AnimatorController, Button, Canvas, CanvasGroup, CanvasScaler, EventTrigger, GridLayout,
                   HorizontalLayout, Image, InputField, LayoutElement, PointerSurface, RectClip, RectTransform,
                   ScrollView, Text, VerticalLayout>();
}

}  // namespace Engine
