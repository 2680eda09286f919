#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Assets/Scripts/Level/Results/Result.h"
#include "Assets/Scripts/Level/Touch/ITouchEvent.h"
#include "Engine/Tween/Tween.h"

/// A piece that the player drops onto a hole, and the check that it has been. A hole is an entity with the piece's
/// key whose position lies in the piece's collider. Something else does the dragging.
class FillHole : public GamePlay::Activity::Result, public ITouchEvent, public Engine::IColliderPointerHandler {
public:
    static void Describe(Engine::TypeBuilder<FillHole>& type);

    /// Whether the object is a piece that has found its hole, and so must no longer be moved.
    static bool IsFilled(const Engine::SceneObject& object);

    bool Filed() const { return _filled; }
    EResult GetResult() override { return CompletedIf(_filled); }

    /// Runs when the piece has settled in its hole.
    void RegisterActionCallBack(std::function<void()> action) { _callBacks.push_back(std::move(action)); }

    void TouchDownCallBack() override { OnPressed(); }
    void TouchUpCallBack() override { OnReleased(); }
    void OnPressed() override;
    void OnReleased() override;

protected:
    static constexpr float MoveDuration = 0.25f;

    void RunCallBacks();

    bool _hideWhenFilled = false;
    Engine::Tween _move;
    Engine::Ref<BaseEntity> _hole;

private:
    bool MayDrop() const;
    void Fill(BaseEntity& hole);
    void Settle();

    EntityList dieTogether;
    std::string key = "hole";
    std::string type = "none";            ///< Offered to the hole, which may refuse it.
    bool putBack = false;                 ///< Returns to where it was picked up after a drop onto nothing.
    bool _targetFillOtherChoice = false;  ///< Goes to the local `_targetPosWhenFill` instead of onto the hole.
    std::vector<Engine::Ref<FillHole>> _waitFillHoleFilled;
    EntityList _waitBaseEntities;
    bool _stillHoldColliderWhenFilled = false;
    bool _changeRotationWhenFill = false;
    Engine::Vector2 _targetPosWhenFill{0};  ///< Local units.

    bool _filled = false;
    std::optional<Engine::Vector3> _pressPosition;  ///< None while a pause has swallowed every press.
    std::vector<std::function<void()>> _callBacks;
};

/// A piece that becomes part of the hole's object, like a lid on its pot.
class CoverFillHole final : public FillHole {
public:
    void OnReleased() override;
};
