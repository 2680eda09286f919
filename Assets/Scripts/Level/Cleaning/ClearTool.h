#pragma once

#include <vector>

#include "Assets/Scripts/Level/Cleaning/ClearSpriteEntity.h"
#include "Assets/Scripts/Level/Core/IActionRealtime.h"
#include "Assets/Scripts/Level/Play/PlayComponents.h"
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"

class ClearSpriteManager;

/// One tool of a cleaning level; something else does the dragging. Its step is completed by the release after it has
/// covered enough of a surface or, in automatic mode, by the death of a list of entities. It needs the level's
/// `ClearSpriteManager`.
class ClearTool : public EntityBackgroundTrigger, public IActionRealtime {
public:
    struct ScaleObjectInfo {
        static void Describe(Engine::TypeBuilder<ScaleObjectInfo>& type);

        Engine::Ref<OnTriggerAndScalePlayComponent> objectScale;
        bool ignoreResetDefault = false;  ///< Keeps its size when the step completes.
    };

    static void Describe(Engine::TypeBuilder<ClearTool>& type);

    int HpPhase() const { return _hpPhase; }
    float PercentCompletedPhase() const { return _percentCompletedPhase; }
    /// Whether it was the current tool when its latest touch began. Finishing the step does not make that touch wrong.
    bool WasPickedUpInTurn() const { return _pickedUpInTurn; }

    /// Called when its turn comes.
    virtual void Activate();
    void Deactivate() { Owner().SetActive(false); }

protected:
    using Progress = IPlayerController::Progress;

    static void Hide(const Objects& objects);

    void OnFirstFrame() override;
    void TouchDown(Engine::Vector3 position) override;
    void TouchDrag(Engine::Vector3 position) override;
    void TouchUp(Engine::Vector3 position) override;

    /// What every kind of tool does on the press.
    void PickUp(Engine::Vector3 position);
    /// False without a manager. Asking may cost a heart.
    bool CanDoAction(BackgroundTrigger::TypeTouch touch) const;
    bool CheckWaitEntity() const { return CheckListBaseEntityKilled(_waitEntityKilled); }
    std::vector<Engine::Ref<ClearSpriteEntity>> Surfaces() const;

    /// One stroke of work on each object under its key. Answers whether there was any.
    bool UpdateClearSpriteEntity(Engine::Vector3 position);
    /// Completes the step if a surface has reached its target, and answers whether it did.
    bool CanNextTool();
    /// Marks the target as reached on its surfaces once `process` is enough.
    void CheckTrueNextStep(float process, float needToComplete) const;
    virtual void UpdateProcessBar();
    void ShowProgress(Progress progress) const;

    Engine::Ref<Engine::SceneObject> _targetPos;  ///< The centre of the brush; its own object when not set.
    Engine::Vector2 _radius{0.5f};  ///< World units: x is the side of the brush, which is 1 beside a `TouchPaint`.
    Engine::Ref<ClearSpriteManager> _clearSpriteManager;

private:
    void SetTargetReached(bool reached) const;
    void CompleteStep(bool goToNextTool);
    void HandOnBrush();
    /// The test of automatic mode, which succeeds only once.
    void CheckAutomaticStep();
    void RequiredNextStep();
    void ClearEntitiesWhenCompleted() const { BaseEntity::KillReady(_killEntitiesWhenCompleted); }

    std::string key = "none";             ///< That of the surfaces it works on.
    std::string type = "type0";           ///< The author's label.
    bool _changePhase = false;            ///< Its step brings the surfaces' next phase.
    int _hpPhase = 1;                     ///< Drag steps that a cell must spend under the brush.
    float _percentCompletedPhase = 0.9f;  ///< A share of the cells that it must do, 0 to 1.
    bool _clearTexture = false;           ///< Its step fades the surfaces' paint away.
    bool _goToNextTool = true;
    EntityList _waitEntityKilled;
    EntityList _killEntitiesWhenCompleted;
    std::vector<ScaleObjectInfo> _scalesObject;  ///< These grow while it works.
    Objects _hideWhenThisActivate;
    bool _useProcessBar = true;
    std::vector<std::shared_ptr<Engine::Sprite>> _changeBrushWhenNextStep;  ///< For its `TouchPaint`, one a step.
    Audio _nextToolsAudio = Audio::NotSet;

    // Automatic mode, and when it looks at its list.
    bool _autoChangeNextPhase = false;
    EntityList _changeWhenBaseEntitiesCompleted;
    bool _runtimeEvent = true;
    bool _touchUpEvent = false;
    bool _touchDragEvent = false;

    bool _autoChangecompleted = false;
    bool _pickedUpInTurn = false;
};
