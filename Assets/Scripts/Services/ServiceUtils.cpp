/*
 * Brings the services up in a fixed order: first those of the configuration, then the debug rows,
 * the payment of rewards left over from an earlier run, the dialog observer, and last the building
 * progress. The observer gives every dialog button its log line and click, and reports each dialog
 * to analytics as a screen.
 */
#include "Assets/Scripts/Services/ServiceUtils.h"

#include "Assets/Scripts/Building/BuildingDataManager.h"
#include "Assets/Scripts/Services/Audio.h"
#include "Assets/Scripts/Services/DebugCommands.h"
#include "Assets/Scripts/UI/Dialog/CompleteRewardDialog.h"
#include "Runtime/Core/ServiceStartUp.h"
#include "Runtime/Manager/Ads/IAdsManager.h"
#include "Runtime/Manager/Analytics/IAnalyticsManager.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Console/IConsoleManager.h"
#include "Runtime/Manager/Data/IDataManager.h"
#include "Runtime/Manager/Dialog/IDialogManager.h"
#include "Runtime/Manager/Log/ILogManager.h"
#include "Runtime/Manager/Scene/ISceneManager.h"
#include "Runtime/Manager/Store/IStoreManager.h"

using namespace Zorvane;

Engine::Task<> ServiceUtils::Initialize(std::shared_ptr<const IServiceLocatorConfig> config) {
    IServiceLocator& locator = ServiceLocator::Instance();
    // Must finish first, since every `Resolve` below depends on what it provides.
    co_await ServiceLocatorExtensions::ProvideWith(locator, std::move(config));

    // The locator keeps these for the whole run, so the callbacks below may refer to them.
    auto& analytics = locator.Resolve<IAnalyticsManager>();
    auto& audio = locator.Resolve<IAudioManager>();
    auto& dialogs = locator.Resolve<IDialogManager>();
    auto& log = locator.Resolve<ILogManager>();
    auto& scenes = locator.Resolve<ISceneManager>();
    auto& console = locator.Resolve<IConsoleManager>();
    auto& store = locator.Resolve<IStoreManager>();
    locator.Resolve<IAdsManager>();  // Not used here, but better missed now than by the first screen.
    // Taken as a handle and not as a plain reference, because the building manager is handed it
    // too.
    const auto data = locator.Resolve(Engine::TypeOf<IDataManager>()).As<IDataManager>();

    DebugCommands::AddTo(console, scenes, store);
    // Runs during start-up, before a new claim could overwrite the saved record of unpaid amounts.
    CompleteRewardDialog::PayWhatWasInTheAir(*data, store);

    dialogs.AddObserver({
        .OnButtonClicked =
            [&log, &audio](IDialog<>&, const std::string& dialogName, const std::string& buttonName) {
                log.Log("dialog=" + dialogName + " button=" + buttonName);
                AudioManagerExtensions::PlaySound(audio, Audio::Click);
            },
        .OnDialogWillShow = [&analytics](IDialog<>&,
                                         const std::string& dialogName) { analytics.PushScreen(dialogName); },
        .OnDialogDidHide = [&analytics](IDialog<>&, const std::string&) { analytics.PopScreen(); },
    });

    const auto building = std::make_shared<App::BuildingDataManager>(data);
    co_await building->Initialize();
    // Provided only once its data has been initialized, so nobody can resolve a half-ready
    // manager.
    locator.Provide(building);
}
