#pragma once

#include "Assets/Scripts/Level/Cleaning/IAction.h"
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"
#include "Engine/Surface/Surface.h"

/// Paints on, or erases, the paint surfaces whose colliders are under the finger.
class TouchPaint final : public EntityBackgroundTrigger, public IAction {
public:
    static void Describe(Engine::TypeBuilder<TouchPaint>& type);

    /// `position` chooses the surfaces; the stroke itself is drawn at `_drawPos`.
    void Paint(Engine::Vector3 position);

    void SetBrush(std::shared_ptr<Engine::Sprite> picture) { _brush.sprite = std::move(picture); }
    Engine::Vector2 RadiusBrush() const { return _brush.scale; }

    const std::string& ActionKey() const override { return _actionKey; }
    void SetActionKey(std::string key) override { _actionKey = std::move(key); }
    Engine::SceneObject& SceneObject() const override { return Owner(); }
    void Action(Engine::Vector3 position) override { Paint(position); }
    void InitAction() override { _doNothing = true; }

private:
    void TouchDrag(Engine::Vector3 position) override;

    bool _doNothing = false;  ///< Its own drags do not paint.
    Engine::Brush _brush;
    Engine::Ref<Engine::SceneObject> _drawPos;  ///< Its own object when not set.
    bool _erase = false;
    Audio _audioPaint = Audio::NotSet;
    std::string _actionKey = "none";
};
