#pragma once

#include <deque>
#include <optional>

#include "Runtime/Manager/Console/ConsoleDialog.h"
#include "Runtime/Manager/Dialog/DialogManager.h"

namespace Zorvane {

class IAnalyticsManager;
class IPlatformManager;

/// The devices on which the console may open.
class ConsoleAccessConfig final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<ConsoleAccessConfig>& type);

    bool Permits(const std::string& advertisingId) const;

private:
    std::vector<std::string> _permittedDevices;  ///< Advertising ids, compared exactly.
};

/// The hidden button. On a permitted device, a quick burst of presses opens the console and switches analytics off
/// for the rest of the run. It has a dialog service of its own, so the game need not list the console's dialog.
class ConsoleManagerView final : public Engine::Component, public IDialogManagerConfig {
public:
    static void Describe(Engine::TypeBuilder<ConsoleManagerView>& type);

    std::vector<Engine::Ref<Dialog<>>> Dialogs() const override { return {_dialogPrefab}; }

    void OnPressed();
    bool IsWhitelisted() const;
    void OpenMenu();

private:
    void OnCreated() override;
    std::optional<std::string> ReadAdvertisingId() const;

    std::shared_ptr<ConsoleAccessConfig> _access;
    int _clickCount = 3;  ///< Taps; below 1, nothing opens the console.
    Engine::Ref<ConsoleDialog> _dialogPrefab;
    Engine::Ref<IAnalyticsManager> _analyticsManager;
    Engine::Ref<ICanvasManager> _canvasManager;
    Engine::Ref<IPlatformManager> _platformManager;
    std::unique_ptr<DialogManager> _dialogManager;
    std::deque<double> _clickTimestamps;
    std::optional<std::string> _currentId;
};

}  // namespace Zorvane
