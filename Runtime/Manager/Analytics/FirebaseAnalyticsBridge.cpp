/*
 * Translates analytics calls into calls of the Firebase Analytics SDK. Properties and events go
 * through the rules first, while screens and revenue depend on switches copied from the
 * configuration. Whatever is logged as an event, screen views and revenue included, ends in Send,
 * which converts the parameters to the SDK's types.
 */
#include "Runtime/Manager/Analytics/FirebaseAnalyticsBridge.h"

#include <concepts>
#include <utility>
#include <vector>

#include "Platform/Firebase/FirebaseAnalytics.h"

namespace Zorvane::Internal {
namespace {

namespace Sdk = Platform::FirebaseAnalytics;

/// The SDK knows texts, 64-bit integers and 64-bit floats.
template <class T>
Sdk::Parameter ToParameter(const std::string& key, const T& value) {
    // The branch is chosen at compile time from the type held. A bool also counts as integral, so
    // true would go out as 1; a float is widened to double, and everything else must convert to an
    // SDK parameter as it is.
    if constexpr (std::integral<T>) {
        return {key, static_cast<std::int64_t>(value)};
    } else if constexpr (std::floating_point<T>) {
        return {key, static_cast<double>(value)};
    } else {
        return {key, value};
    }
}

void Send(const std::string& name, const AnalyticsParameters& parameters) {
    std::vector<Sdk::Parameter> converted;
    for (const AnalyticsParameters::Entry& entry : parameters.Entries()) {
        // The visit picks the ToParameter instance for the type this entry holds, giving one SDK
        // parameter per entry, in the entries' order.
        converted.push_back(
            std::visit([&](const auto& typed) { return ToParameter(entry.first, typed); }, entry.second));
    }
    Sdk::LogEvent(name, converted);
}

const char* PlatformName(AdNetwork network) {
    switch (network) {
        case AdNetwork::AdMob:
            return "Google AdMob";
        case AdNetwork::AppLovin:
            return "AppLovin";
        case AdNetwork::IronSource:
            return "IronSource";
        // Every network without a case of its own is reported as "Others", including one added to
        // the enum later.
        default:
            return "Others";
    }
}

}  // namespace

// The standard event name is used only when the configuration gives no value at all; a value that
// is present but empty is kept as it is.
FirebaseAnalyticsBridge::FirebaseAnalyticsBridge(const IFirebaseAnalyticsManagerConfig& config,
                                                 std::shared_ptr<IFirebaseInitializer> firebaseInitializer)
    : _firebaseInitializer(std::move(firebaseInitializer)),
      _isLogScreenEnabled(config.IsLogScreenEnabled()),
      _isLogAdRevenueEnabled(config.IsLogAdRevenueEnabled()),
      _adRevenueEvent(config.CustomAdRevenueEvent().value_or("ad_impression")),
      _rules(config) {}

Engine::Task<bool> FirebaseAnalyticsBridge::Initialize() {
    return _firebaseInitializer->Initialize();
}

void FirebaseAnalyticsBridge::SetEnabled(bool enabled) {
    Sdk::SetAnalyticsCollectionEnabled(enabled);
}

void FirebaseAnalyticsBridge::SetUserProperty(const std::string& key, const std::string& value) {
    if (const auto property = _rules.ApplyToProperty({key, value})) {
        Sdk::SetUserProperty(property->key, property->value);
    }
}

void FirebaseAnalyticsBridge::LogScreen(const std::optional<std::string>& name) {
    if (_isLogScreenEnabled) {
        // When no screen is shown, the view is still sent but without the name parameter, rather
        // than with an empty name.
        Send(Sdk::EventScreenView,
             name ? AnalyticsParameters{{Sdk::ParameterScreenName, *name}} : AnalyticsParameters());
    }
}

void FirebaseAnalyticsBridge::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (const auto event = _rules.ApplyToEvent(name, parameters)) {
        Send(event->name, event->parameters);
    }
}

void FirebaseAnalyticsBridge::LogAdRevenue(const AdRevenue& revenue, const AnalyticsParameters& /*parameters*/) {
    if (_isLogAdRevenueEnabled) {
        // The mediating network fills ad_platform and the monetizing one fills ad_source. With
        // AppLovin mediating and a monetizing network "X", the event carries ad_platform
        // "AppLovin" and ad_source "X". The caller's extra parameters are not sent.
        Send(_adRevenueEvent, {{"ad_platform", PlatformName(revenue.mediationNetwork)},
                               {"ad_source", revenue.monetizationNetwork},
                               {"ad_unit_name", revenue.adUnit},
                               {"ad_format", revenue.adFormatString},
                               {"value", revenue.revenue},
                               {"currency", revenue.currencyCode}});
    }
}

}  // namespace Zorvane::Internal
