/*
 * Declares a manager that is both the public analytics service and the listener of the trackers it
 * creates. The listener overrides are private, so a tracker reaches them through the listener
 * interfaces while other users see the service methods. They maintain the current level, ad and
 * store placements, which the logging methods read when they build an event's parameters. The
 * finished calls then pass through the queue to the bridge.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Type.h"
#include "Runtime/Manager/Analytics/AnalyticsNames.h"
#include "Runtime/Manager/Analytics/IAnalyticsBridge.h"
#include "Runtime/Manager/Analytics/IAnalyticsManager.h"
#include "Runtime/Manager/Analytics/Trackers/TrackerListeners.h"
#include "Runtime/Manager/Common/BackendQueue.h"
#include "Runtime/Manager/Consent/IConsentManager.h"

namespace Zorvane::Internal {

/// The analytics service over one backend. Each event gets the level, ad, store placement and screen of the moment it
/// is logged, even when it then has to wait for the backend to start.
class BaseAnalyticsManager : public IAnalyticsManager,
                             public IPlayTrackerListener,
                             public IFullScreenAdTrackListener,
                             public IStoreTrackListener {
public:
    static void Describe(Engine::TypeBuilder<BaseAnalyticsManager>& type);

    BaseAnalyticsManager(std::unique_ptr<IAnalyticsBridge> bridge, std::shared_ptr<IConsentManager> consentManager);

    Engine::Task<> Initialize(float timeOut) override;
    void DisableAnalytics() override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void PushScreen(const std::string& screenName) override;
    bool PopScreen() override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void LogAdRevenue(const AdRevenue& revenue, const std::string& country,
                      const AnalyticsParameters& parameters) override;
    std::unique_ptr<IBannerAdTracker> CreateBannerAdTracker(AdFormat format,
                                                            const std::optional<std::string>& placement) override;
    std::unique_ptr<IFullScreenAdTracker> CreateFullScreenAdTracker(
        AdFormat format, const std::optional<std::string>& placement) override;
    std::unique_ptr<IPlayTracker> CreatePlayTracker(std::shared_ptr<ILevel> level) override;
    std::unique_ptr<IStoreTracker> CreateStoreTracker(const std::string& placement) override;

private:
    // The ad now on screen as far as trackers have told; its placement may be unknown.
    struct FullScreenAd {
        AdFormat format;
        std::optional<std::string> placement;
    };

    // Between SetLevel and ClearLevel, logged events carry the level's parameters. The play
    // methods do not set the level themselves.
    void SetLevel(std::shared_ptr<ILevel> level) override;
    void ClearLevel() override;
    void TrackPlayStart() override;
    void TrackPlayDie(std::optional<Engine::Vector2> position, const Reason& reason) override;
    void TrackPlayRevive(const Reason& reason) override;
    void TrackPlayQuit(float duration, const Reason& reason, const Steps& steps) override;
    void TrackPlayFail(float duration, const Reason& reason, const Steps& steps) override;
    void TrackPlayComplete(float duration, const Reason& reason, const Steps& steps) override;

    // SetAd comes before TrackAdBegin and ClearAd after TrackAdEnd, since both track methods take
    // the format from the stored ad.
    void SetAd(AdFormat format, const std::optional<std::string>& placement) override;
    void ClearAd() override;
    void TrackAdBegin() override;
    void TrackAdEnd(AdResult result, const std::optional<std::string>& message) override;

    void PushStorePlacement(const std::string& placement) override;
    void PopStorePlacement() override;

    // Waits for consent without a limit, then applies timeOut to StartBridge alone.
    Engine::Task<> InitializeImpl(float timeOut);
    Engine::Task<> StartBridge();
    std::shared_ptr<BaseAnalyticsManager> Self();
    // Takes its argument by value because it extends and returns that copy.
    AnalyticsParameters BuildParameters(AnalyticsParameters parameters) const;
    void LogCurrentScreen();
    void LogPlay(const std::string& result, const AnalyticsParameters& details);
    void LogPlayConversions(const std::string& result);
    void LogAdConversion(const AnalyticsNames::ByFormat& names);

    std::unique_ptr<IAnalyticsBridge> _bridge;
    std::shared_ptr<IConsentManager> _consentManager;
    // Declared after _bridge and so destroyed before it, as the queued work uses the bridge.
    BackendQueue _queue;
    // A stack whose back is the current screen.
    std::vector<std::string> _screens;
    // A stack too, so that a store opened from another store gives the outer placement back when
    // it closes.
    std::vector<std::string> _storePlacements;
    // Empty until the first Initialize, then kept for good as the result for later calls.
    std::optional<Engine::Task<>> _initializer;
    // Goes from false to true once; no method sets it back.
    bool _isDisabled = false;
    // Null outside a level, in which case events get no level parameters and play conversions are
    // not logged.
    std::shared_ptr<ILevel> _currentLevel;
    std::optional<FullScreenAd> _currentFullScreenAd;
};

}  // namespace Zorvane::Internal
