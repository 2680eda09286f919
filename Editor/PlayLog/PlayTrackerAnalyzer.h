#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Editor/PlayLog/PlayTrackerAnalyzerConfig.h"
#include "Runtime/Core/ObserverManager.h"
#include "Runtime/EditorSupport/PlayTrackerNodeView.h"
#include "Runtime/Manager/Pool/ComponentPool.h"

namespace Zorvane {

/// What the designer asked for in the editor. The observer decides whether to do it.
struct PlayTrackerAnalyzerObserver {
    std::function<void()> Undo;
    std::function<void(const std::string& step)> Select;
};

/// Lets a designer walk the tree of a play log, step by step.
class PlayTrackerAnalyzer : public Engine::Component, public ObserverManager<PlayTrackerAnalyzerObserver> {
public:
    static void Describe(Engine::TypeBuilder<PlayTrackerAnalyzer>& type);

    /// On a new object.
    static PlayTrackerAnalyzer& Create();

    /// Starts a new walk at the root.
    void SetConfig(const IPlayTrackerAnalyzerConfig& config, Engine::Vector3 offset, Engine::Color textColor);

    /// Both are null without a tree.
    const IPlayTrackerNode* RootNode() const { return _history.empty() ? nullptr : _history.front().get(); }
    const IPlayTrackerNode* CurrentNode() const { return _history.empty() ? nullptr : _history.back().get(); }
    Engine::Vector3 Offset() const { return _offset; }

    /// Goes on to the first child with that code, if there is one.
    void Select(const std::string& step);

    /// Goes back one step, but not past the root.
    void Undo();

    void SelectFromEditor(const std::string& step) { Notify(&PlayTrackerAnalyzerObserver::Select, step); }
    void UndoFromEditor() { Notify(&PlayTrackerAnalyzerObserver::Undo); }

    /// An editor supplies the template when the analyser is created. Without one, `ShowNode` throws.
    void SetLabelTemplate(Internal::PlayTrackerNodeView& label);

    /// Adds a label, which stays as long as the analyser.
    void ShowNode(Engine::Vector3 position, const std::string& text);

    /// Laying out the labels is an editor window's work, so here it does nothing.
    void UpdateDisplay() {}

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::optional<GenericComponentPool<Internal::PlayTrackerNodeView>> _pool;
    std::vector<std::function<void()>> _destroyers;
    Engine::Color _textColor;
    IPlayTrackerNode::Nodes _history;  ///< The root first.
    Engine::Vector3 _offset{0};        ///< In whatever units the caller gives it; nothing here reads it.
};

}  // namespace Zorvane
