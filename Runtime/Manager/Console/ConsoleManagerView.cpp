/*
 * Opens the console dialog after a burst of presses, in the editor or on a device whose
 * advertising id is listed. Creation resolves the services, builds a dialog manager with this view
 * as its configuration, and reads the id once. A press then has to pass the burst test and the
 * access test before analytics is disabled and the dialog is shown.
 */
#include "Runtime/Manager/Console/ConsoleManagerView.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Platform/Device/Device.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Analytics/IAnalyticsManager.h"
#include "Runtime/Manager/Platform/IPlatformManager.h"

using namespace Engine;

namespace Zorvane {
namespace {

/// A burst of presses takes less than this, in game seconds.
constexpr double BurstDuration = 3;

}  // namespace

void ConsoleAccessConfig::Describe(TypeBuilder<ConsoleAccessConfig>& type) {
    type.Base<Asset>().Field("_permittedDevices", &ConsoleAccessConfig::_permittedDevices);
}

bool ConsoleAccessConfig::Permits(const std::string& advertisingId) const {
    // The match is exact, so letter case and dashes count. An empty list permits nobody.
    return std::ranges::count(_permittedDevices, advertisingId) > 0;
}

void ConsoleManagerView::Describe(TypeBuilder<ConsoleManagerView>& type) {
    type.Base<Component, IDialogManagerConfig>()
        .Field("_access", &ConsoleManagerView::_access)
        .Field("_clickCount", &ConsoleManagerView::_clickCount)
        .Field("_dialogPrefab", &ConsoleManagerView::_dialogPrefab)
        .Inject(&ConsoleManagerView::_analyticsManager)
        .Inject(&ConsoleManagerView::_canvasManager)
        .Inject(&ConsoleManagerView::_platformManager)
        .Action("OnPressed", &ConsoleManagerView::OnPressed);
}

void ConsoleManagerView::OnPressed() {
    // A count below 1 turns the button off. With 0, the queue would be empty again after the
    // removal below, and `back` and `front` would have no element to read.
    if (_clickCount < 1) {
        return;
    }
    _clickTimestamps.push_back(Time::Now());
    // The queue grows by one per press, so one removal keeps it at the last `_clickCount` presses.
    if (std::ssize(_clickTimestamps) > _clickCount) {
        _clickTimestamps.pop_front();
    }
    // With a count of 5, presses at 0, 1, 2, 3 and 4 span 4 seconds and fail. The window slides,
    // so two more at 4.1 and 4.2 leave 2, 3, 4, 4.1 and 4.2, which span 2.2 and pass.
    const bool isBurst = std::ssize(_clickTimestamps) == _clickCount &&
                         _clickTimestamps.back() - _clickTimestamps.front() < BurstDuration;
    if (isBurst && IsWhitelisted()) {
        // Without this, the very next press could count as a burst again.
        _clickTimestamps.clear();
        _analyticsManager->DisableAnalytics();
        OpenMenu();
    }
}

bool ConsoleManagerView::IsWhitelisted() const {
    // Outside the editor, a missing id or a missing access asset means no.
    return Platform::Device::Current().isEditor || (_currentId && _access && _access->Permits(*_currentId));
}

void ConsoleManagerView::OpenMenu() {
    DialogManagerExtensions::CreateDialog<ConsoleDialog>(*_dialogManager).Show();
}

void ConsoleManagerView::OnCreated() {
    ServiceLocator::Instance().ResolveInjection(*this);
    // Needs the canvas manager that the line above injects, just as the reading of the id needs
    // the platform manager.
    _dialogManager = std::make_unique<DialogManager>(_canvasManager.Lock(), *this);
    _currentId = ReadAdvertisingId();
}

std::optional<std::string> ConsoleManagerView::ReadAdvertisingId() const {
    try {
        return _platformManager->GetAdvertisingId();
    } catch (const std::exception& error) {
        // A failure is not passed on: the view is still created, and the missing id refuses access
        // outside the editor.
        Log::Warning("The advertising id cannot be read: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace Zorvane
