/*
 * Fans each call out to a list of managers, through two helpers: TellAll for calls without a
 * result and AskAll for those with one. The answers are then merged into a single one: tasks are
 * joined, pop results are combined, and trackers are wrapped in a tracker that stands for all of
 * them. Each manager keeps its own state, such as its screen stack, so every call has to reach
 * every manager for them to stay in step.
 */
#include "Runtime/Manager/Analytics/MultiAnalyticsManager.h"

#include <algorithm>
#include <utility>

#include "Runtime/Manager/Analytics/Trackers/MultiTrackers.h"

using namespace Engine;
using namespace Zorvane::Internal;

namespace Zorvane {
namespace {

/// Makes one call on each manager.
template <class... Parameters>
void TellAll(const std::vector<std::shared_ptr<IAnalyticsManager>>& managers,
             void (IAnalyticsManager::*method)(Parameters...), const auto&... arguments) {
    // The arguments are passed as constants and never moved, so the last manager gets the same
    // values as the first. With no managers nothing happens.
    for (const auto& manager : managers) {
        (*manager.*method)(arguments...);
    }
}

/// What each manager answers to one call.
template <class Answer, class... Parameters>
std::vector<Answer> AskAll(const std::vector<std::shared_ptr<IAnalyticsManager>>& managers,
                           Answer (IAnalyticsManager::*method)(Parameters...), const auto&... arguments) {
    std::vector<Answer> answers;
    answers.reserve(managers.size());
    for (const auto& manager : managers) {
        // Answers stand in the managers' order. Each is moved in, which lets the same helper
        // collect trackers held by unique_ptr.
        answers.push_back((*manager.*method)(arguments...));
    }
    return answers;
}

}  // namespace

void MultiAnalyticsManager::Describe(TypeBuilder<MultiAnalyticsManager>& type) {
    type.Base<IAnalyticsManager>();
}

MultiAnalyticsManager::MultiAnalyticsManager(std::vector<std::shared_ptr<IAnalyticsManager>> items)
    : _items(std::move(items)) {}

Task<> MultiAnalyticsManager::Initialize(float timeOut) {
    // Initialize is called on each manager before the tasks are joined, so each gets the whole
    // timeOut rather than what an earlier one left over.
    return WhenAll(AskAll(_items, &IAnalyticsManager::Initialize, timeOut));
}

void MultiAnalyticsManager::DisableAnalytics() {
    TellAll(_items, &IAnalyticsManager::DisableAnalytics);
}

void MultiAnalyticsManager::SetUserProperty(const std::string& key, const std::string& value) {
    TellAll(_items, &IAnalyticsManager::SetUserProperty, key, value);
}

void MultiAnalyticsManager::PushScreen(const std::string& screenName) {
    TellAll(_items, &IAnalyticsManager::PushScreen, screenName);
}

bool MultiAnalyticsManager::PopScreen() {
    // All managers are popped before the answers are counted. Stopping at the first true would
    // leave later stacks one screen too deep. Answers of false and true count as 1, giving true;
    // an empty list counts as 0, giving false.
    return std::ranges::count(AskAll(_items, &IAnalyticsManager::PopScreen), true) > 0;
}

void MultiAnalyticsManager::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    TellAll(_items, &IAnalyticsManager::LogEvent, name, parameters);
}

void MultiAnalyticsManager::LogAdRevenue(const AdRevenue& revenue, const std::string& country,
                                         const AnalyticsParameters& parameters) {
    TellAll(_items, &IAnalyticsManager::LogAdRevenue, revenue, country, parameters);
}

std::unique_ptr<IBannerAdTracker> MultiAnalyticsManager::CreateBannerAdTracker(
    AdFormat format, const std::optional<std::string>& placement) {
    // The combined tracker takes ownership of one tracker from each manager.
    return std::make_unique<MultiBannerAdTracker>(
        AskAll(_items, &IAnalyticsManager::CreateBannerAdTracker, format, placement));
}

std::unique_ptr<IFullScreenAdTracker> MultiAnalyticsManager::CreateFullScreenAdTracker(
    AdFormat format, const std::optional<std::string>& placement) {
    return std::make_unique<MultiFullScreenAdTracker>(
        AskAll(_items, &IAnalyticsManager::CreateFullScreenAdTracker, format, placement));
}

std::unique_ptr<IPlayTracker> MultiAnalyticsManager::CreatePlayTracker(std::shared_ptr<ILevel> level) {
    // The level is copied for each manager and not moved, since a move would leave those after the
    // first with a null one.
    return std::make_unique<MultiPlayTracker>(AskAll(_items, &IAnalyticsManager::CreatePlayTracker, level));
}

std::unique_ptr<IStoreTracker> MultiAnalyticsManager::CreateStoreTracker(const std::string& placement) {
    return std::make_unique<MultiStoreTracker>(AskAll(_items, &IAnalyticsManager::CreateStoreTracker, placement));
}

}  // namespace Zorvane
