#pragma once

#include "Engine/Render/Sortable.h"

namespace AppConfig {

/// The first level number, counted from 0, that shows interstitials.
inline constexpr int InterstitialLevel = 1;

/// The level whose completion leads straight to the building scene.
inline constexpr int BuildingLevel = 0;

/// Seconds between the win and its pop-up.
inline constexpr float DelayCompleted = 1.0f;

}  // namespace AppConfig

namespace AdPlacementId {

inline constexpr char BannerMenu[] = "banner_menu";
inline constexpr char BannerLevel[] = "banner_level";
inline constexpr char RewardLevelComplete[] = "reward_level_complete";
inline constexpr char BuildingScene[] = "building_scene";
inline constexpr char AppOpenMenu[] = "app_open_menu";
inline constexpr char AppOpenLevel[] = "app_open_level";
inline constexpr char AppOpenSplash[] = "app_open_splash";
inline constexpr char IntersLevelComplete[] = "inters_level_complete";
inline constexpr char IntersLevelRestart[] = "inters_level_restart";
inline constexpr char IntersBackMenu[] = "inters_back_menu";
inline constexpr char IntersRestartLevelFailing[] = "inters_restart_level_failing";
inline constexpr char IntersNextLevel[] = "inters_next_level";
inline constexpr char RewardSkip[] = "reward_skip";
inline constexpr char RewardTimeLevelFailing[] = "reward_time_level_failing";
inline constexpr char RewardAddTime[] = "reward_add_time";
inline constexpr char RewardHint[] = "reward_hint";
inline constexpr char RewardUnlockLevel[] = "reward_unlock_level";
inline constexpr char RewardOutOfHeart[] = "reward_out_of_heart";

}  // namespace AdPlacementId

namespace LevelModeId {

inline constexpr char Story[] = "story";
inline constexpr char Building[] = "building";

}  // namespace LevelModeId

namespace StoreItemId {

inline constexpr char Coin[] = "coin";
inline constexpr char Hammer[] = "hammer";
inline constexpr char AdLevelComplete[] = "ad_level_complete";
inline constexpr char AdHammer[] = "ad_hammer";

}  // namespace StoreItemId

enum class LevelFailResult { TimeOut, PlayerDead };

/// What a result check answers.
enum class EResult { NotSet, LevelCompleted, LevelFailed };

/// Objects on `GamePlayBG` are scenery, and never become the touch router's target.
using SortLayerEnum = Engine::SortingLayer;
