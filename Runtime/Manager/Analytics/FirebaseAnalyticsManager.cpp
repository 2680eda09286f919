/*
 * Assembles an analytics service from a Firebase bridge, a consent manager and the builder's
 * settings. The builder is itself a configuration: the bridge reads the switches from its public
 * fields, and gets transformers that the builder requests from the original configuration.
 */
#include "Runtime/Manager/Analytics/FirebaseAnalyticsManager.h"

#include "Runtime/Manager/Analytics/BaseAnalyticsManager.h"
#include "Runtime/Manager/Analytics/FirebaseAnalyticsBridge.h"
#include "Runtime/Manager/Analytics/Rules/MultiAnalyticsTransformers.h"
#include "Runtime/Manager/Consent/NullConsentManager.h"

using namespace Zorvane::Internal;

namespace Zorvane::FirebaseAnalyticsManager {
namespace {

// AnalyticsRules calls its transformers without testing for null, so an absent one is replaced by
// the null transformer. That type has to convert to each of the three transformer interfaces for
// this template to compile.
template <class Transformer>
std::unique_ptr<Transformer> OrNull(std::unique_ptr<Transformer> transformer) {
    if (transformer) {
        return transformer;
    }
    return std::make_unique<NullAnalyticsTransformer>();
}

}  // namespace

// The switches are copied into public fields, so a caller can change them before Build without
// touching the configuration. The pointer is kept because transformers are not copied but
// requested from it during Build.
Builder::Builder(const IFirebaseAnalyticsManagerConfig* config) : _config(config) {
    if (config) {
        isLogScreenEnabled = config->IsLogScreenEnabled();
        isLogAdRevenueEnabled = config->IsLogAdRevenueEnabled();
        isLogAdMobRevenueEnabled = config->IsLogAdMobRevenueEnabled();
        customAdRevenueEvent = config->CustomAdRevenueEvent();
    }
}

std::shared_ptr<IAnalyticsManager> Builder::Build() const {
    // The builder passes itself as the configuration, so changes made to the fields since
    // construction take effect here.
    return std::make_shared<BaseAnalyticsManager>(
        std::make_unique<FirebaseAnalyticsBridge>(*this, RequireFirebase(firebaseInitializer)),
        consentManager ? consentManager : std::make_shared<NullConsentManager>());
}

std::unique_ptr<IAnalyticsPropertyTransformer> Builder::CreatePropertyTransformer() const {
    return OrNull(_config ? _config->CreatePropertyTransformer() : nullptr);
}

std::unique_ptr<IAnalyticsEventTransformer> Builder::CreateEventTransformer() const {
    return OrNull(_config ? _config->CreateEventTransformer() : nullptr);
}

std::unique_ptr<IAnalyticsParameterTransformer> Builder::CreateParameterTransformer() const {
    return OrNull(_config ? _config->CreateParameterTransformer() : nullptr);
}

}  // namespace Zorvane::FirebaseAnalyticsManager
