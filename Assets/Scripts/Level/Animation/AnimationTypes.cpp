/*
 * Registers the animation components that can be created. TweenAnimation and BlendableAnimation
 * are left out, because their pure virtual methods make them abstract.
 */
#include "Assets/Scripts/Level/Animation/AnimationTypes.h"

#include "Assets/Scripts/Level/Animation/CameraShakes.h"
#include "Assets/Scripts/Level/Animation/SpriteAnim.h"
#include "Assets/Scripts/Level/Animation/TweenAnimations.h"

void RegisterAnimationTypes() {
    using namespace GamePlay::Animation;
    Engine::Type::Register<DOBlendableLocalMoveBy, DOBlendableRotateBy, DOBlendableScaleBy, DOPunchScale, ShakeCamera,
                           SpriteAnim, TouchShakeCamera>();
}
