#pragma once

#include <map>
#include <optional>

#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"

/// Brings its object to the front while it is held.
class TopRenderPlus final : public EntityBackgroundTrigger {
public:
    static void Describe(Engine::TypeBuilder<TopRenderPlus>& type);

    /// Restacks the renderers below an object: to z 0, or next to their ancestor where a `ChangeSortingLayer` says so.
    /// With a name, it also moves them to that sorting layer.
    static void ChangeSortingOrder(const Engine::SceneObject& object, std::string_view sortingLayerName = {});

    float Order() const { return _order; }
    void SetOrder(float order) { _order = order; }
    /// Runs on each `Down` or `Up`, before the object is moved.
    void RegisterAction(BackgroundTrigger::TypeTouch touch, std::function<void()> action);

private:
    void TouchDown(Engine::Vector3 position) override;
    void TouchUp(Engine::Vector3 position) override;
    /// False, having run nothing, when it ignores touches.
    bool RunActions(BackgroundTrigger::TypeTouch touch);
    void MoveToDepth(float z) const;

    bool _doNothing = false;
    bool _revert = true;   ///< The release puts it back.
    float _order = 0.01f;  ///< World units: it goes to minus this z; or its whole part is added to the sorting order.
    bool _useSortLayerOrder = false;
    std::map<BackgroundTrigger::TypeTouch, std::vector<std::function<void()>>> _actions;
    std::optional<float> _orderCached;  ///< The z or the sorting order to go back to, while it is held.
};

/// A marker for level authors, without any effect.
class IgnoreTopRenderPlus final : public Engine::Component {};
