#pragma once

#include "Assets/Scripts/Level/Common/TweenComponent.h"
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"

/// A touch component that animates its object, and finishes those animations when it is destroyed.
class TweeningTouch : public EntityBackgroundTrigger {
public:
    static void Describe(Engine::TypeBuilder<TweeningTouch>& type) { type.Base<EntityBackgroundTrigger>(); }

protected:
    TweenComponent& OwnTweens() const { return TweenComponent::Of(Owner()); }

private:
    void OnDestroyed() override;
};

/// Lies askew and straightens while it is held, or the other way round. A piece in its hole stays as it is.
class RotationAndTouch final : public TweeningTouch {
public:
    static void Describe(Engine::TypeBuilder<RotationAndTouch>& type);

    void ResetDefault() override { TouchDown(Engine::Vector3(0)); }

private:
    void OnFirstFrame() override;
    void TouchDown(Engine::Vector3 position) override;
    void TouchUp(Engine::Vector3 position) override;
    void TurnTo(Engine::Vector3 degrees);
    void KeepRangeValid();

    bool _revertLogic = false;           ///< Rests at its authored rotation, and turns away while held.
    Engine::Vector3 _rotationStart{0};   ///< Degrees: the turned rotation. Zero draws an angle from the range below.
    float _minRotation = -180;           ///< Degrees.
    float _maxRotation = 180;            ///< Degrees.
    Engine::Vector3 _rotationCached{0};  ///< Degrees, as authored.
    Engine::Vector3 _rotationRandom{0};  ///< Degrees, as drawn from the range.
};

/// Grows while it is held.
class ScaleAndTouch final : public TweeningTouch {
public:
    static void Describe(Engine::TypeBuilder<ScaleAndTouch>& type);

    void ResetDefault() override { Owner().SetLocalScale(_scaleCached); }

private:
    void OnFirstFrame() override { _scaleCached = Owner().LocalScale(); }
    void TouchDown(Engine::Vector3 position) override;
    void TouchUp(Engine::Vector3 position) override;

    float _scaleValue = 0.25f;        ///< A share of its scale, 0 to 1: the growth.
    Engine::Vector3 _scaleCached{1};  ///< Scale factors, as at the first frame.
};
