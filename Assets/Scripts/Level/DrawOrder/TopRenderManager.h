#pragma once

#include "Assets/Scripts/Level/DrawOrder/TopRenderPlus.h"

/// Keeps a pile of objects stacked in z, with the one pressed last in front.
class TopRenderManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TopRenderManager>& type);

    /// Moves each object back, the later ones further.
    void ChangeAxisZ();
    /// Pushes the others behind the object that has just been pressed.
    void ImproveAllSortingLayer();
    /// Notes the held object as the one pressed last.
    void ReduceAllSortingLayer();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    /// The managed objects that still exist.
    std::vector<Engine::SceneObject*> Managed() const;

    std::vector<Engine::Ref<TopRenderPlus>> _topRenders;
    float _improveIndex = 0.01f;  ///< World units of z, or sorting orders: the `Order` that it gives them all.
    Engine::Ref<IBackgroundTrigger> _backgroundTrigger;
    Engine::Ref<Engine::SceneObject> _lastRender;
};
