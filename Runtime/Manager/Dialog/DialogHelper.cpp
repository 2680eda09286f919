/*
 * Sets up a dialog from a list of module records when the component is created. OnCreated resolves
 * the services, finds the dialog, subscribes to its show and hide events, then hands each record
 * from AllModules to Wire. Wire chooses by kind, and the button and switch kinds go through
 * WireButton, which lets a click pass only while the dialog is active. Result buttons, switches
 * and the two transition events are reported through the dialog manager, together with the dialog
 * and its configured name.
 */
#include "Runtime/Manager/Dialog/DialogHelper.h"

#include <array>

#include "Engine/UI/Animator.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Dialog/DialogExtensions.h"

using namespace Engine;

namespace Zorvane {
namespace {

// Both in the order of their enumerations.
constexpr std::array ResultNames{"close", "play", "continue", "next", "restart", "back", "ads", "buy", "time_out"};
constexpr std::array AnimationPaths{"ZV/Animations/Button/button_zoom_in", "ZV/Animations/Button/button_zoom_out"};

constexpr float HiddenScale = 0.01f;

void ShowIfSet(const Ref<SceneObject>& layer, bool shown) {
    if (layer) {
        layer->SetActive(shown);
    }
}

}  // namespace

void DialogHelper::Describe(TypeBuilder<DialogHelper>& type) {
    type.Base<Component>()
        .Field("_dialogName", &DialogHelper::_dialogName)
        .Field("_modules", &DialogHelper::_modules)
        .Field("_valueModules", &DialogHelper::_valueModules)
        .Inject(&DialogHelper::_audioManager)
        .Inject(&DialogHelper::_dialogManager)
        .Inject(&DialogHelper::_vibrationManager);
}

// The enumerator is the index into AnimationPaths: ZoomOut is 1 and picks the second path, and a
// value past the end makes at() throw before the button is touched. If no asset exists at the
// path, the animator gets a null controller.
void DialogHelper::UpdateButtonAnimation(Button& button, ButtonAnimation animation) {
    const std::string_view path = AnimationPaths.at(static_cast<std::size_t>(animation));
    button.SetTransition(Button::Transition::Animation);
    button.Owner().GetOrAddComponent<Animator>().SetController(
        Resources::Exists(path) ? Resources::Load<AnimatorController>(path) : nullptr);
}

// AllModules returns a finished new list before the assignment replaces the old one, so a record
// that makes it throw leaves both lists as they were. Two old modules and three value modules
// become five value modules, the old ones first; null entries are dropped.
void DialogHelper::ConvertToValueModules() {
    _valueModules = AllModules();
    _modules.clear();
}

void DialogHelper::OnCreated() {
    // Must come first: the observers below use the dialog manager, and wiring a switch asks its
    // service for the current setting at once.
    ServiceLocator::Instance().ResolveInjection(*this);
    _dialog = RequireComponent<IDialog<DialogResult>>();

    // Binds a member of DialogManagerObserver to this dialog and its name, so that one lambda
    // serves both events.
    const auto report = [self = Ref(this)](auto event) {
        return [self, event] {
            if (self) {  // A transition also ends when the dialog is destroyed with its scene.
                self->_dialogManager->Notify(event, *self->_dialog, self->_dialogName);
            }
        };
    };
    _dialog->AddObserver({.OnWillShow = report(&DialogManagerObserver::OnDialogWillShow),
                          .OnDidHide = report(&DialogManagerObserver::OnDialogDidHide)});
    for (const Module& module : AllModules()) {
        Wire(module);
    }
}

std::vector<DialogHelper::Module> DialogHelper::AllModules() const {
    std::vector<Module> records;
    for (const auto& module : _modules) {
        if (module) {
            records.push_back(module->ToModule());
        }
    }
    for (const Module& record : _valueModules) {
        records.push_back(record.ToModule()->ToModule());  // Rejects an unknown kind before anything is wired.
    }
    return records;
}

void DialogHelper::Wire(const Module& module) {
    switch (module.kind) {
        case ModuleKind::Dialog:
            if (module.dialogAnimation == DialogAnimation::Zoom) {
                DialogExtensions::AddZoomTransition(*_dialog, *module.layer, module.duration, HiddenScale);
            }
            break;
        case ModuleKind::Button:
            // The click is reported before Hide, while the dialog is still active. Continue has
            // the value 2, so observers hear "continue" and the dialog is hidden with that result.
            WireButton(module, [this, result = module.result] {
                ReportClick(ResultNames.at(static_cast<std::size_t>(result)));
                _dialog->Hide(result);
            });
            break;
        case ModuleKind::CallbackButton:
            // The handlers are copied because the record lives only as long as the loop in
            // OnCreated, while the listener stays on the button.
            WireButton(module, [handlers = module.callback] { std::ranges::for_each(handlers, &Handler::operator()); });
            break;
        case ModuleKind::Sound:
            WireSwitch(module, "sound", _audioManager, &IAudioManager::IsSoundEnabled, &IAudioManager::SetSoundEnabled);
            break;
        case ModuleKind::Music:
            WireSwitch(module, "music", _audioManager, &IAudioManager::IsMusicEnabled, &IAudioManager::SetMusicEnabled);
            break;
        case ModuleKind::Vibration:
            WireSwitch(module, "vibration", _vibrationManager, &IVibrationManager::IsVibrationEnabled,
                       &IVibrationManager::SetVibrationEnabled);
            break;
    }
}

void DialogHelper::WireButton(const Module& module, std::function<void()> action) {
    UpdateButtonAnimation(*module.button, module.buttonAnimation);
    // Clicks during a transition are dropped here, so a second press while the dialog is hiding
    // neither reports nor hides again.
    module.button->AddListener(*this, [this, action = std::move(action)] {
        if (_dialog->IsActive()) {
            action();
        }
    });
}

template <class Service>
void DialogHelper::WireSwitch(const Module& module, std::string name, const Ref<Service>& service,
                              bool (Service::*isOn)() const, void (Service::*setOn)(bool)) {
    // Captures copies of the record and the service, since it runs again on later clicks. It asks
    // the service each time instead of keeping a state of its own.
    const auto updateLayers = [module, service, isOn] {
        const bool on = std::invoke(isOn, *service);
        ShowIfSet(module.enabledLayer, on);
        ShowIfSet(module.disabledLayer, !on);
    };
    updateLayers();
    WireButton(module, [=, this] {
        ReportClick(name);
        // The setting is read at the time of the click and inverted. The layers are then refreshed
        // from the service, so they show what it holds, not what was requested.
        std::invoke(setOn, *service, !std::invoke(isOn, *service));
        updateLayers();
    });
}

void DialogHelper::ReportClick(const std::string& buttonName) {
    _dialogManager->Notify(&DialogManagerObserver::OnButtonClicked, *_dialog, _dialogName, buttonName);
}

}  // namespace Zorvane
