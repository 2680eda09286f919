/*
 * Draws a menu tab from its kind, its enabled flag and its highlight flag. UpdateDisplay applies
 * that state at once, while AnimateHighlight reaches the same alphas and scale through tweens, so
 * a change to one needs the same change in the other. A press is logged, tracked and passed to the
 * callback; it does not move the highlight by itself.
 */
#include "Assets/Scripts/UI/Elements/MenuTabButton.h"

#include <algorithm>

#include "Assets/Scripts/UI/ButtonFeedback.h"
#include "Engine/Tween/Tweens.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Analytics/AnalyticsManagerExtensions.h"
#include "Runtime/Manager/Log/ILogManager.h"

using namespace Engine;
using namespace Zorvane;

namespace {

constexpr float HighlightScale = 1.25f;
constexpr float HighlightDuration = 0.2f;

}  // namespace

std::string ReportedName(MenuTabKind kind) {
    // There is no default case, so a compiler can warn when an enumerator is added without a name.
    switch (kind) {
        case MenuTabKind::Building:
            return "building";
        case MenuTabKind::Home:
            return "home";
        case MenuTabKind::Lock:
            return "lock";
    }
    throw std::invalid_argument("kind");
}

void MenuTabButton::TabConfig::Describe(TypeBuilder<TabConfig>& type) {
    type.Field("type", &TabConfig::type).Field("sprite", &TabConfig::sprite).Field("name", &TabConfig::name);
}

void MenuTabButton::Describe(TypeBuilder<MenuTabButton>& type) {
    type.Base<Component>()
        .Field("_configs", &MenuTabButton::_configs)
        .Field("_contentLayer", &MenuTabButton::_contentLayer)
        .Field("_iconImage", &MenuTabButton::_iconImage)
        .Field("_displayText", &MenuTabButton::_displayText)
        .Field("_enabledBackground", &MenuTabButton::_enabledBackground)
        .Field("_disabledBackground", &MenuTabButton::_disabledBackground)
        .Field("_highlightedBackground", &MenuTabButton::_highlightedBackground)
        .Inject(&MenuTabButton::_analyticsManager)
        .Inject(&MenuTabButton::_logManager)
        .Action("OnButtonPressed", &MenuTabButton::OnButtonPressed);
}

void MenuTabButton::OnCreated() {
    ServiceLocator::Instance().ResolveInjection(*this);
    UpdateDisplay();
    // Set last: until now the setters only stored their values, and the single UpdateDisplay above
    // has shown them all.
    _initialized = true;
}

void MenuTabButton::UpdateDisplay() {
    // The first entry of the kind wins; later duplicates are ignored.
    const auto config = std::ranges::find(_configs, _kind, &TabConfig::type);
    if (config == _configs.end()) {
        throw std::logic_error("The tab has no configuration for " + ReportedName(_kind));
    }
    _iconImage->SetSprite(config->sprite);
    _displayText->SetText(config->name);

    // An enabled tab keeps both of its backgrounds active and picks one by alpha, which is what
    // lets AnimateHighlight cross-fade them.
    _disabledBackground->Owner().SetActive(!_isEnabled);
    _enabledBackground->Owner().SetActive(_isEnabled);
    _highlightedBackground->Owner().SetActive(_isEnabled);
    if (_isEnabled) {
        _enabledBackground->SetColor(Color().WithAlpha(_isHighlighted ? 0 : 1));
        _highlightedBackground->SetColor(Color().WithAlpha(_isHighlighted ? 1 : 0));
        _contentLayer->SetLocalScale(Vector3(_isHighlighted ? HighlightScale : 1));
    }
}

Task<> MenuTabButton::AnimateHighlight(bool isHighlighted) {
    // Leaves before the flag is stored, so a tab enabled later does not take on a highlight that
    // was animated while it was disabled.
    if (!_isEnabled) {
        return {};
    }
    _isHighlighted = isHighlighted;
    // Stops the previous switch, so that two tweens do not pull the same alphas and scale in
    // different directions.
    _tween.Kill();
    _iconImage->Owner().SetLocalScale(Vector3(1));  // The killed punch may have left it at any size.
    const Sequence sequence =
        Sequence(*this)
            .Append(Tweens::Fade(*_enabledBackground, isHighlighted ? 0 : 1, HighlightDuration))
            .Join(Tweens::Fade(*_highlightedBackground, isHighlighted ? 1 : 0, HighlightDuration))
            .Join(Tweens::Scale(*_contentLayer, isHighlighted ? HighlightScale : 1, HighlightDuration));
    // Only the tab that gains the highlight punches its icon. The punch scales the icon's object,
    // and the lasting enlargement is on the content layer.
    if (isHighlighted) {
        sequence.Join(Tweens::PunchScale(_iconImage->Owner(), Vector3(0.3f), HighlightDuration, 1, 0.5f));
    }
    _tween = sequence;
    return _tween.AsTask();
}

void MenuTabButton::OnButtonPressed() {
    _logManager->Log();
    AnalyticsManagerExtensions::TrackClick(*_analyticsManager, ReportedName(_kind));
    PlayButtonFeedback(0.05f);
    if (_pressedCallback) {
        _pressedCallback();
    }
}
