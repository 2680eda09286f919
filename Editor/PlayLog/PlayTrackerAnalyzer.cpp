/*
 * Follows a play through a tree of steps and shows texts as pooled labels. The history holds the
 * path from the root, with the current node last; it stays empty until a configuration with a root
 * is set. Labels need a template first, either the one loaded on creation or one set later.
 */
#include "Editor/PlayLog/PlayTrackerAnalyzer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Runtime/EditorSupport/EditorUtils.h"
#include "Runtime/Manager/Pool/ComponentFactories.h"

using namespace Engine;
using Zorvane::Internal::PlayTrackerNodeView;

namespace Zorvane {

void PlayTrackerAnalyzer::Describe(TypeBuilder<PlayTrackerAnalyzer>& type) {
    type.Base<Component, IObserverManager<PlayTrackerAnalyzerObserver>>();
}

PlayTrackerAnalyzer& PlayTrackerAnalyzer::Create() {
    return SceneObject::Create("PlayTrackerAnalyzer").AddComponent<PlayTrackerAnalyzer>();
}

void PlayTrackerAnalyzer::OnCreated() {
    constexpr const char* LabelPath = "Assets/Resources/ZV/Prefabs/Auxiliary/PlayTrackerNodeView.json";
    if (const auto label = EditorUtils::LoadAssetAtPath<PlayTrackerNodeView>(LabelPath)) {
        SetLabelTemplate(*label);
    }
}

void PlayTrackerAnalyzer::OnDestroyed() {
    // Empties the member before the calls, so a destroyer that led back here would find nothing to
    // run twice.
    for (const auto& destroyer : std::exchange(_destroyers, {})) {
        destroyer();
    }
}

void PlayTrackerAnalyzer::SetConfig(const IPlayTrackerAnalyzerConfig& config, Vector3 offset, Color textColor) {
    _offset = offset;
    _textColor = textColor;
    // Starts over even when the new configuration has no root; selecting and undoing then do
    // nothing. Labels already shown keep their colour.
    _history.clear();
    if (auto root = config.RootNode()) {
        _history.push_back(std::move(root));
    }
}

void PlayTrackerAnalyzer::Select(const std::string& step) {
    if (_history.empty()) {
        return;
    }
    const auto& children = _history.back()->Children();
    const auto child = std::ranges::find(children, step, [](const auto& node) { return node->Step().raw; });
    // A step that is no child of the current node leaves the history as it was.
    if (child != children.end()) {
        _history.push_back(*child);
    }
}

void PlayTrackerAnalyzer::Undo() {
    // The root always stays. From root, A, B, two calls lead back to the root and a third changes
    // nothing.
    if (_history.size() > 1) {
        _history.pop_back();
    }
}

void PlayTrackerAnalyzer::SetLabelTemplate(PlayTrackerNodeView& label) {
    _pool.emplace(std::make_shared<PrefabComponentFactory>(label), 0);
}

void PlayTrackerAnalyzer::ShowNode(Vector3 position, const std::string& text) {
    // Creation leaves the pool unset when the template asset does not load, so this can happen
    // without any misuse of the order of calls.
    if (!_pool) {
        throw std::logic_error("The analyser has no template for its labels");
    }
    const auto [label, destroyer] = _pool->Create(TypeOf<PlayTrackerNodeView>());
    // Stored before the label is set up, so that it is still released if a later line throws.
    _destroyers.push_back(destroyer);
    EditorUtils::SetVisible(label->Owner(), false);
    label->Owner().SetPosition(position);
    label->SetTextColor(_textColor);
    label->SetContent(text);
}

}  // namespace Zorvane
