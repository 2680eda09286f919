#pragma once

#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Dialog/DialogModules.h"
#include "Runtime/Manager/Dialog/IDialogManager.h"
#include "Runtime/Manager/Vibration/IVibrationManager.h"

namespace Zorvane {

/// Makes a working window of the `Dialog<DialogResult>` on its object, and reports it to the dialog manager's
/// observers. Its buttons answer only while the dialog is active.
///
///     "DialogHelper": {"_dialogName": "pause", "_valueModules": [
///       {"kind": "Dialog", "layer": "Panel", "duration": 0.25},
///       {"kind": "Button", "button": "Continue", "buttonAnimation": "ZoomOut", "result": "Continue"},
///       {"kind": "CallbackButton", "button": "Help", "callback": ["/:OnHelpPressed"]},
///       {"kind": "Music", "button": "Music", "enabledLayer": "Music/On", "disabledLayer": "Music/Off"}]}
class DialogHelper final : public Engine::Component {
public:
    using IModule = DialogModules::IModule;
    using Module = DialogModules::Module;
    using ModuleKind = DialogModules::ModuleKind;

    static void Describe(Engine::TypeBuilder<DialogHelper>& type);

    /// Has the button show a press by zooming instead of by its tint.
    static void UpdateButtonAnimation(Engine::Button& button, ButtonAnimation animation);

    /// Moves the modules of the older list to the front of "_valueModules".
    void ConvertToValueModules();

private:
    void OnCreated() override;

    std::vector<Module> AllModules() const;
    void Wire(const Module& module);
    void WireButton(const Module& module, std::function<void()> action);
    template <class Service>
    void WireSwitch(const Module& module, std::string name, const Engine::Ref<Service>& service,
                    bool (Service::*isOn)() const, void (Service::*setOn)(bool));
    void ReportClick(const std::string& buttonName);

    std::string _dialogName;
    std::vector<std::shared_ptr<IModule>> _modules;  ///< Obsolete: new templates use `_valueModules`.
    std::vector<Module> _valueModules;
    Engine::Ref<IAudioManager> _audioManager;
    Engine::Ref<IDialogManager> _dialogManager;
    Engine::Ref<IVibrationManager> _vibrationManager;
    Engine::Ref<IDialog<DialogResult>> _dialog;
};

}  // namespace Zorvane
