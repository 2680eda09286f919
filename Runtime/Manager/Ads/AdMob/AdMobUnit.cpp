/*
 * Passes an ad's paid events to the unit's listener with the format, the id and the ad source's
 * name.
 */
#include "Runtime/Manager/Ads/AdMob/AdMobUnit.h"

using namespace Platform::AdMob;

namespace Zorvane::Internal {
namespace {

std::string SourceNameOf(const Ad& ad) {
    const auto& response = ad.GetResponseInfo();
    const auto adapter = response ? response->GetLoadedAdapterResponseInfo() : std::nullopt;
    // The name is empty when the response or its loaded adapter is absent.
    return adapter ? adapter->AdSourceName : "";
}

}  // namespace

void AdMobUnit::ReportPayments(Ad& ad) const {
    // The handler keeps its own copy of the unit.
    ad.OnAdPaid.Subscribe(listener, [unit = *this, &ad](const AdValue& value) {
        unit.listener.lock()->OnAdPaid(value, unit.format, unit.id, SourceNameOf(ad));
    });
}

}  // namespace Zorvane::Internal
