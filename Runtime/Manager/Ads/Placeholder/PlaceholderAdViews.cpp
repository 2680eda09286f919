/*
 * Fills in the views that the placeholder bridges put on screen. SetAdFormat prepares a view for
 * one format, and rejects a format of the wrong kind. On the full-screen view, the reward button
 * only records the reward, and the close button later hands that record to the callback set by the
 * bridge.
 */
#include "Runtime/Manager/Ads/Placeholder/PlaceholderAdViews.h"

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Runtime/Manager/Ads/Common/Internal/OutOfRange.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

// Sizes in canvas units, not pixels. The strip serves both the banner and the collapsible format.
constexpr Vector2 StripSize{640, 100};
constexpr Vector2 RectSize{600, 500};

const char* LabelOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "Banner Ad";
        case AdFormat::Collapsible:
            return "Collapsible Ad";
        case AdFormat::Rect:
            return "Rect Ad";
        case AdFormat::AppOpen:
            return "App Open Ad";
        case AdFormat::Interstitial:
            return "Interstitial Ad";
        case AdFormat::RewardedInterstitial:
            return "Rewarded Interstitial Ad";
        case AdFormat::Rewarded:
            return "Rewarded Ad";
    }
    // The switch has no default, so a value outside the listed formats ends here rather than with
    // a wrong label.
    throw OutOfRange("format", format);
}

}  // namespace

void PlaceholderBannerAdView::Describe(TypeBuilder<PlaceholderBannerAdView>& type) {
    type.Base<Component>()
        .Field("_adFormatText", &PlaceholderBannerAdView::_adFormatText)
        .Field("_stripArt", &PlaceholderBannerAdView::_stripArt)
        .Field("_rectArt", &PlaceholderBannerAdView::_rectArt);
}

void PlaceholderBannerAdView::SetAdFormat(AdFormat format) {
    // Checked before anything is touched, so a full-screen format throws and leaves the view as it
    // was.
    if (!IsBannerFormat(format)) {
        throw OutOfRange("format", format);
    }
    const bool isRect = format == AdFormat::Rect;
    _adFormatText->SetText(LabelOf(format));
    // Exactly one of the two pieces of art is active, and both are set each time, so the view can
    // change from one format to another.
    _stripArt->SetActive(!isRect);
    _rectArt->SetActive(isRect);
    RequireComponent<RectTransform>().SetSizeDelta(isRect ? RectSize : StripSize);
}

void PlaceholderFullScreenAdView::Describe(TypeBuilder<PlaceholderFullScreenAdView>& type) {
    type.Base<Component>()
        .Field("_adFormatText", &PlaceholderFullScreenAdView::_adFormatText)
        .Field("_rewardedText", &PlaceholderFullScreenAdView::_rewardedText)
        .Field("_rewardButton", &PlaceholderFullScreenAdView::_rewardButton)
        .Action("OnRewardButtonPressed", &PlaceholderFullScreenAdView::OnRewardButtonPressed)
        .Action("OnCloseButtonPressed", &PlaceholderFullScreenAdView::OnCloseButtonPressed);
}

void PlaceholderFullScreenAdView::SetAdFormat(AdFormat format) {
    if (!IsFullScreenFormat(format)) {
        throw OutOfRange("format", format);
    }
    _adFormatText->SetText(LabelOf(format));
    // In the other full-screen formats the button is hidden, so it cannot be pressed and the close
    // reports false.
    _rewardButton->SetActive(format == AdFormat::Rewarded);
}

void PlaceholderFullScreenAdView::OnRewardButtonPressed() {
    // The panel stays open. The flag is never cleared, so pressing again changes nothing, and a
    // view serves one show.
    _isRewarded = true;
    _rewardedText->SetText("REWARDED");
}

void PlaceholderFullScreenAdView::OnCloseButtonPressed() {
    // Without a callback the press does nothing, and the panel stays, since it is the callback
    // that destroys it.
    if (_closeCallback) {
        _closeCallback(_isRewarded);
    }
}

}  // namespace Zorvane::Internal
