#pragma once

#include <string>

#include "Runtime/Core/Result.h"
#include "Runtime/Manager/Ads/IAdsManager.h"

namespace Engine {
class Canvas;
class CanvasScaler;
}  // namespace Engine

namespace Zorvane::AdsManagerExtensions {

bool IsBannerAdLoaded(const IAdsManager& manager);
bool IsRectAdLoaded(const IAdsManager& manager);
bool IsBannerAdVisible(const IAdsManager& manager);
bool IsRectAdVisible(const IAdsManager& manager);
Engine::Vector2 GetBannerAdSize(const IAdsManager& manager);
Engine::Vector2 GetBannerAdSize(const IAdsManager& manager, const Engine::CanvasScaler& scaler);
Engine::Vector2 GetBannerAdPosition(const IAdsManager& manager);
Engine::Vector2 GetRectAdPosition(const IAdsManager& manager);

void SetBannerAdVisible(IAdsManager& manager, bool visible);
void SetRectAdVisible(IAdsManager& manager, bool visible);
void SetBannerAdPosition(IAdsManager& manager, AdPosition position);
void SetBannerAdPosition(IAdsManager& manager, Engine::Vector2 position);
void SetRectAdPosition(IAdsManager& manager, AdPosition position);
void SetRectAdPosition(IAdsManager& manager, Engine::Vector2 position);
void SetRectAdAnchor(IAdsManager& manager, Engine::Vector2 anchor);

Engine::Task<AdShowResult> ShowAppOpenAd(IAdsManager& manager, std::string placement);
Engine::Task<AdShowResult> ShowInterstitialAd(IAdsManager& manager, std::string placement);
Engine::Task<AdShowResult> ShowRewardedInterstitialAd(IAdsManager& manager, std::string placement);
Engine::Task<AdShowResult> ShowRewardedAd(IAdsManager& manager, std::string placement);

/// Fails with the message of the format's first failed load, though a retry may yet succeed, or with "Time out" after
/// `timeOut` game seconds.
Engine::Task<Result<>> WaitForLoad(IAdsManager& manager, AdFormat format, float timeOut = 30);

/// Screen pixels per canvas unit.
float GetAdSizeRatio(const Engine::Canvas& canvas);
float GetAdSizeRatio(const Engine::CanvasScaler& scaler);

/// In canvas units.
Engine::Vector2 GetAdSize(const IAdsManager& manager, AdFormat format, const Engine::CanvasScaler& scaler);

/// The safe area's left and top insets, in pixels.
Engine::Vector2 GetSafeAreaOffset();

}  // namespace Zorvane::AdsManagerExtensions
