/*
 * Turns calls about screens, plays, ads and stores into named events for one bridge. The screens,
 * level, full-screen ad and store placements are kept as state, and BuildParameters adds what is
 * current to each event and ad revenue. Trackers for full-screen ads, plays and stores are given
 * the manager itself, whose listener methods change that state and log the outcome. Bridge calls
 * go through _queue, apart from SetEnabled, and Initialize opens that queue once consent is done.
 */
#include "Runtime/Manager/Analytics/BaseAnalyticsManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <utility>

#include "Runtime/Core/TaskUtils.h"
#include "Runtime/Manager/Analytics/Trackers/NullTrackers.h"
#include "Runtime/Manager/Analytics/Trackers/PlacementTrackers.h"
#include "Runtime/Manager/Analytics/Trackers/PlayTracker.h"
#include "Runtime/Manager/Level/ILevel.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

/// Backends limit the length of a value and the number of parameters, so a trail is sent in pieces and may be cut.
constexpr std::size_t TrailPieceLength = 100;
// Eight pieces of 100 bytes carry at most 800 bytes of a trail; the rest is dropped.
constexpr std::size_t MaxTrailPieces = 8;

std::string RoundedText(float value) {
    return std::to_string(Math::RoundToInt(value));
}

// An absent text adds no parameter at all, while an empty one is still added. A key that is
// already there keeps its value.
void AddText(AnalyticsParameters& parameters, const char* key, const std::optional<std::string>& text) {
    if (text) {
        parameters.TryAdd(key, *text);
    }
}

// Joins the steps without a separator and cuts the trail into step_0, step_1 and so on. A trail of
// 250 bytes gives (250 + 99) / 100 = 3 pieces of 100, 100 and 50 bytes.
AnalyticsParameters EndOfPlay(float duration, const IPlayTracker::Reason& reason,
                              const std::vector<std::string>& steps) {
    AnalyticsParameters details{{"duration", duration}, {"duration_string", RoundedText(duration)}};
    AddText(details, "reason", reason);
    const std::string trail = fmt::to_string(fmt::join(steps, ""));
    const std::size_t pieces = (trail.size() + TrailPieceLength - 1) / TrailPieceLength;
    // The lower bound of 1 makes an empty trail still send an empty step_0; the upper bound turns
    // the 10 pieces of a 1000-byte trail into 8.
    for (std::size_t piece = 0; piece < std::clamp<std::size_t>(pieces, 1, MaxTrailPieces); ++piece) {
        details.Set(fmt::format("step_{}", piece), trail.substr(piece * TrailPieceLength, TrailPieceLength));
    }
    return details;
}

}  // namespace

void BaseAnalyticsManager::Describe(TypeBuilder<BaseAnalyticsManager>& type) {
    type.Base<IAnalyticsManager>();
}

BaseAnalyticsManager::BaseAnalyticsManager(std::unique_ptr<IAnalyticsBridge> bridge,
                                           std::shared_ptr<IConsentManager> consentManager)
    : _bridge(std::move(bridge)), _consentManager(std::move(consentManager)) {}

// The first call's task is kept and handed to later callers, so the bridge is started once and a
// later timeOut has no effect.
Task<> BaseAnalyticsManager::Initialize(float timeOut) {
    if (!_initializer) {
        _initializer = InitializeImpl(timeOut);
    }
    return *_initializer;
}

Task<> BaseAnalyticsManager::InitializeImpl(float timeOut) {
    co_await _consentManager->Initialize();  // The player may be reading a form: that has no time-out.
    co_await TaskExtensions::AddTimeOut(StartBridge(), timeOut);
}

// The bridge's start is handed to the queue rather than awaited directly, because the queue has to
// know when the work given to Run may reach the bridge.
Task<> BaseAnalyticsManager::StartBridge() {
    co_await _queue.Open([this] { return _bridge->Initialize(); });
}

// The exchange makes repeated calls do nothing. This goes straight to the bridge, not through the
// queue, so it does not wait for the start.
void BaseAnalyticsManager::DisableAnalytics() {
    if (!std::exchange(_isDisabled, true)) {
        _bridge->SetEnabled(false);
    }
}

void BaseAnalyticsManager::SetUserProperty(const std::string& key, const std::string& value) {
    _queue.Run([this, key, value] { _bridge->SetUserProperty(key, value); });
}

void BaseAnalyticsManager::PushScreen(const std::string& screenName) {
    _screens.push_back(screenName);
    LogCurrentScreen();
}

// Logs the screen that is uncovered, or no screen after the last one is popped. With nothing to
// pop it returns false and logs nothing.
bool BaseAnalyticsManager::PopScreen() {
    if (_screens.empty()) {
        return false;
    }
    _screens.pop_back();
    LogCurrentScreen();
    return true;
}

void BaseAnalyticsManager::LogCurrentScreen() {
    // The screen is copied now, since the stack may have changed by the time the queue runs the
    // lambda.
    const auto screen = _screens.empty() ? std::nullopt : std::optional(_screens.back());
    _queue.Run([this, screen] { _bridge->LogScreen(screen); });
}

void BaseAnalyticsManager::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    // The capture calls BuildParameters at once, not inside the lambda, so a ClearLevel or ClearAd
    // that follows cannot change a waiting event.
    _queue.Run([this, name, all = BuildParameters(parameters)] { _bridge->LogEvent(name, all); });
}

// The country is not passed to the bridge; the revenue gets the same added parameters as an event.
void BaseAnalyticsManager::LogAdRevenue(const AdRevenue& revenue, const std::string& /*country*/,
                                        const AnalyticsParameters& parameters) {
    _queue.Run([this, revenue, all = BuildParameters(parameters)] { _bridge->LogAdRevenue(revenue, all); });
}

// Works on its own copy and adds with TryAdd, so a value the caller gave wins over the current
// state. A level with index 4 adds level 4, level_plus_1 5 and the same two as text. Of nested
// stores and screens, the innermost is named.
AnalyticsParameters BaseAnalyticsManager::BuildParameters(AnalyticsParameters parameters) const {
    if (_currentLevel) {
        const int index = _currentLevel->Index();
        parameters.TryAdd("mode", _currentLevel->Mode());
        parameters.TryAdd("level", index);
        parameters.TryAdd("level_plus_1", index + 1);
        parameters.TryAdd("level_string", std::to_string(index));
        parameters.TryAdd("level_plus_1_string", std::to_string(index + 1));
    }
    if (_currentFullScreenAd) {
        parameters.TryAdd("ad_format", AnalyticsNames::Of(_currentFullScreenAd->format));
        AddText(parameters, "ad_placement", _currentFullScreenAd->placement);
    }
    if (!_storePlacements.empty()) {
        parameters.TryAdd("store_placement", _storePlacements.back());
    }
    if (!_screens.empty()) {
        parameters.TryAdd("screen", _screens.back());
    }
    return parameters;
}

// The manager must already be owned by a shared_ptr, or shared_from_this throws; it therefore
// cannot be called from the constructor.
std::shared_ptr<BaseAnalyticsManager> BaseAnalyticsManager::Self() {
    return std::static_pointer_cast<BaseAnalyticsManager>(shared_from_this());
}

// The banner tracker gets no reference to the manager, so it cannot change the current ad.
std::unique_ptr<IBannerAdTracker> BaseAnalyticsManager::CreateBannerAdTracker(AdFormat,
                                                                              const std::optional<std::string>&) {
    return std::make_unique<NullBannerAdTracker>();
}

std::unique_ptr<IFullScreenAdTracker> BaseAnalyticsManager::CreateFullScreenAdTracker(
    AdFormat format, const std::optional<std::string>& placement) {
    return std::make_unique<FullScreenAdTracker>(Self(), format, placement);
}

std::unique_ptr<IPlayTracker> BaseAnalyticsManager::CreatePlayTracker(std::shared_ptr<ILevel> level) {
    return std::make_unique<PlayTracker>(Self(), std::move(level));
}

std::unique_ptr<IStoreTracker> BaseAnalyticsManager::CreateStoreTracker(const std::string& placement) {
    return std::make_unique<StoreTracker>(Self(), placement);
}

void BaseAnalyticsManager::SetLevel(std::shared_ptr<ILevel> level) {
    _currentLevel = std::move(level);
}

void BaseAnalyticsManager::ClearLevel() {
    _currentLevel = nullptr;
}

void BaseAnalyticsManager::TrackPlayStart() {
    LogPlay("start", {});
}

// Without a position the four position parameters are left out, not sent as zero. The text forms
// are rounded: an x of 2.4 also goes out as "2".
void BaseAnalyticsManager::TrackPlayDie(std::optional<Vector2> position, const Reason& reason) {
    AnalyticsParameters details;
    if (position) {
        details = {{"position_x", position->x},
                   {"position_y", position->y},
                   {"position_x_string", RoundedText(position->x)},
                   {"position_y_string", RoundedText(position->y)}};
    }
    AddText(details, "reason", reason);
    LogPlay("die", details);
}

void BaseAnalyticsManager::TrackPlayRevive(const Reason& reason) {
    AnalyticsParameters details;
    AddText(details, "reason", reason);
    LogPlay("revive", details);
}

// Unlike a fail or a complete, a quit logs no conversion events.
void BaseAnalyticsManager::TrackPlayQuit(float duration, const Reason& reason, const Steps& steps) {
    LogPlay("quit", EndOfPlay(duration, reason, steps));
}

void BaseAnalyticsManager::TrackPlayFail(float duration, const Reason& reason, const Steps& steps) {
    LogPlay("fail", EndOfPlay(duration, reason, steps));
    LogPlayConversions("fail");
}

void BaseAnalyticsManager::TrackPlayComplete(float duration, const Reason& reason, const Steps& steps) {
    LogPlay("complete", EndOfPlay(duration, reason, steps));
    LogPlayConversions("complete");
}

// Logs a play twice: as track_play, with the result as its first parameter, and under the result's
// own name without it. A fail thus gives track_play and track_play_fail.
void BaseAnalyticsManager::LogPlay(const std::string& result, const AnalyticsParameters& details) {
    AnalyticsParameters withResult{{"result", result}};
    for (const auto& [key, value] : details.Entries()) {
        withResult.Set(key, value);
    }
    LogEvent("track_play", withResult);
    LogEvent("track_play_" + result, details);
}

// A first complete of index 4 in a mode "classic" logs conv_play_complete_first_classic_4,
// conv_play_complete_first_classic_5_plus_1 and conv_play_complete_first_classic. IsCompleted is
// asked at this moment, so a level that already reports itself completed counts as a replay.
// Without a level nothing is logged.
void BaseAnalyticsManager::LogPlayConversions(const std::string& result) {
    if (!_currentLevel) {
        return;
    }
    const char* attempt = _currentLevel->IsCompleted() ? "replay" : "first";
    const std::string mode = _currentLevel->Mode();
    const int index = _currentLevel->Index();
    LogEvent(fmt::format("conv_play_{0}_{1}_{2}_{3}", result, attempt, mode, index), {});
    LogEvent(fmt::format("conv_play_{0}_{1}_{2}_{3}_plus_1", result, attempt, mode, index + 1), {});
    LogEvent("conv_play_" + result + "_" + attempt + "_" + mode, {});
}

// The format must be a full-screen one: BuildParameters names it for each event until ClearAd, and
// AnalyticsNames::Of throws for a banner.
void BaseAnalyticsManager::SetAd(AdFormat format, const std::optional<std::string>& placement) {
    _currentFullScreenAd = FullScreenAd{format, placement};
}

void BaseAnalyticsManager::ClearAd() {
    _currentFullScreenAd.reset();
}

void BaseAnalyticsManager::TrackAdBegin() {
    // The names are matched to formats by position, so they must follow the field order of
    // ByFormat.
    LogAdConversion(
        {"conv_app_open_logic", "conv_interstitial_logic", "conv_rewarded_interstitial_logic", "conv_rewarded_logic"});
}

// Has to run before ClearAd, or track_ad loses its format and placement and the conversion is
// skipped. The conversion is for completed ads, while track_ad is logged for any result.
void BaseAnalyticsManager::TrackAdEnd(AdResult result, const std::optional<std::string>& message) {
    if (result == AdResult::Completed) {
        LogAdConversion({"conv_app_open_completed", "conv_interstitial_completed",
                         "conv_rewarded_interstitial_completed", "conv_rewarded_completed"});
    }
    AnalyticsParameters details{{"ad_result", AnalyticsNames::Of(result)}};
    AddText(details, "ad_message", message);
    LogEvent("track_ad", details);
}

void BaseAnalyticsManager::LogAdConversion(const AnalyticsNames::ByFormat& names) {
    if (_currentFullScreenAd) {
        LogEvent(names.For(_currentFullScreenAd->format), {});
    }
}

void BaseAnalyticsManager::PushStorePlacement(const std::string& placement) {
    _storePlacements.push_back(placement);
}

// Brings back the placement of the store beneath, if there is one; a pop without a push is
// ignored.
void BaseAnalyticsManager::PopStorePlacement() {
    if (!_storePlacements.empty()) {
        _storePlacements.pop_back();
    }
}

}  // namespace Zorvane::Internal
