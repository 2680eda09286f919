/*
 * Declares the tab button and the data that gives each kind its look. Until OnCreated has run the
 * setters only store their values; afterwards a changed value refreshes the display at once and an
 * equal one does nothing. The owner receives presses through the callback and moves the highlight
 * itself, at once with SetHighlighted or over time with AnimateHighlight.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Zorvane {
class IAnalyticsManager;
class ILogManager;
}  // namespace Zorvane

enum class MenuTabKind { Building, Home, Lock };

/// "building", "home" or "lock", as analytics knows the tabs. Any other value is an error.
std::string ReportedName(MenuTabKind kind);

/// One tab of the menu's bar.
class MenuTabButton final : public Engine::Component {
public:
    // The icon and label for one kind. The display looks entries up by type, so the kind in use
    // must have one.
    struct TabConfig {
        static void Describe(Engine::TypeBuilder<TabConfig>& type);

        MenuTabKind type = MenuTabKind::Building;
        std::shared_ptr<Engine::Sprite> sprite;
        std::string name;
    };

    static void Describe(Engine::TypeBuilder<MenuTabButton>& type);

    MenuTabKind Kind() const { return _kind; }
    // Holds a single callback: a second call replaces the first, and an empty function turns it
    // off.
    void SetPressedCallback(std::function<void()> callback) { _pressedCallback = std::move(callback); }

    // What is set before its creation shows then.
    void SetType(MenuTabKind kind) { Change(_kind, kind); }
    void SetTabEnabled(bool isEnabled) { Change(_isEnabled, isEnabled); }
    void SetHighlighted(bool isHighlighted) { Change(_isHighlighted, isHighlighted); }

    // Throws std::logic_error when no configuration matches the kind.
    void UpdateDisplay();

    /// Does nothing on a disabled tab.
    Engine::Task<> AnimateHighlight(bool isHighlighted);
    void OnButtonPressed();

private:
    void OnCreated() override;

    template <class T>
    void Change(T& value, T wanted) {
        // The new value is stored before the comparison, so UpdateDisplay already reads it. Going
        // from false to true, exchange returns false, which differs from the wanted true, and the
        // tab is redrawn.
        if (std::exchange(value, wanted) != wanted && _initialized) {
            UpdateDisplay();
        }
    }

    std::vector<TabConfig> _configs;
    Engine::Ref<Engine::SceneObject> _contentLayer;
    Engine::Ref<Engine::Image> _iconImage;
    Engine::Ref<Engine::Text> _displayText;
    Engine::Ref<Engine::Image> _enabledBackground;
    Engine::Ref<Engine::Image> _disabledBackground;
    Engine::Ref<Engine::Image> _highlightedBackground;

    Engine::Ref<Zorvane::IAnalyticsManager> _analyticsManager;
    Engine::Ref<Zorvane::ILogManager> _logManager;

    MenuTabKind _kind = MenuTabKind::Building;
    std::function<void()> _pressedCallback;
    bool _initialized = false;
    bool _isEnabled = false;
    bool _isHighlighted = false;
    // The latest highlight animation, kept so that the next one can kill it.
    Engine::Tween _tween;
};
