/*
 * Gathers the registration of the whole program's types behind one function. It calls the engine's
 * group first, then the framework's, then ties the game's audio ids to the framework, and last
 * runs through the game's own groups for levels, screens, buildings and mini-games. Each group
 * keeps its list in a file of its own, so a new type in an existing group needs no change here. A
 * new group needs both an include and a call.
 */
#include "Assets/Scripts/GameTypes.h"

#include "Assets/Scripts/Building/BuildingTypes.h"
#include "Assets/Scripts/Level/Animation/AnimationTypes.h"
#include "Assets/Scripts/Level/Auto/AutoTypes.h"
#include "Assets/Scripts/Level/Behaviours/BehaviourTypes.h"
#include "Assets/Scripts/Level/Cleaning/CleaningTypes.h"
#include "Assets/Scripts/Level/Common/CommonTypes.h"
#include "Assets/Scripts/Level/Container/ContainerTypes.h"
#include "Assets/Scripts/Level/Core/LevelCoreTypes.h"
#include "Assets/Scripts/Level/Cutting/CuttingTypes.h"
#include "Assets/Scripts/Level/DrawOrder/DrawOrderTypes.h"
#include "Assets/Scripts/Level/Entities/EntityTypes.h"
#include "Assets/Scripts/Level/Grid/GridTypes.h"
#include "Assets/Scripts/Level/Play/PlayTypes.h"
#include "Assets/Scripts/Level/Pointer/PointerTypes.h"
#include "Assets/Scripts/Level/Reactions/ReactionTypes.h"
#include "Assets/Scripts/Level/Results/ResultTypes.h"
#include "Assets/Scripts/Level/Screen/LevelScreenTypes.h"
#include "Assets/Scripts/Level/Status/StatusTypes.h"
#include "Assets/Scripts/Level/Touch/TouchTypes.h"
#include "Assets/Scripts/Level/Trigger/TriggerTypes.h"
#include "Assets/Scripts/MiniGames/BalloonPump/BalloonPumpTypes.h"
#include "Assets/Scripts/MiniGames/Balloons/BalloonsTypes.h"
#include "Assets/Scripts/MiniGames/Bricks/BricksTypes.h"
#include "Assets/Scripts/MiniGames/CandySort/CandySortTypes.h"
#include "Assets/Scripts/MiniGames/Cards/CardTypes.h"
#include "Assets/Scripts/MiniGames/Feeding/FeedingTypes.h"
#include "Assets/Scripts/MiniGames/FlowerBush/FlowerBushTypes.h"
#include "Assets/Scripts/MiniGames/HoldTheBall/HoldTheBallTypes.h"
#include "Assets/Scripts/MiniGames/HotPot/HotPotTypes.h"
#include "Assets/Scripts/MiniGames/Milking/MilkingTypes.h"
#include "Assets/Scripts/MiniGames/Mosquito/MosquitoTypes.h"
#include "Assets/Scripts/MiniGames/Paddle/PaddleTypes.h"
#include "Assets/Scripts/MiniGames/RosePlant/RosePlantTypes.h"
#include "Assets/Scripts/MiniGames/Shooter/ShooterTypes.h"
#include "Assets/Scripts/MiniGames/Slippers/SlippersTypes.h"
#include "Assets/Scripts/MiniGames/StrawTap/StrawTapTypes.h"
#include "Assets/Scripts/MiniGames/WhackAChick/WhackAChickTypes.h"
#include "Assets/Scripts/MiniGames/WhackAMole/WhackAMoleTypes.h"
#include "Assets/Scripts/Services/Audio.h"
#include "Assets/Scripts/Services/ServiceTypes.h"
#include "Assets/Scripts/UI/Dialog/DialogTypes.h"
#include "Assets/Scripts/UI/Elements/ElementTypes.h"
#include "Assets/Scripts/UI/ScreenTypes.h"
#include "Engine/EngineTypes.h"
#include "Runtime/Manager/Audio/AudioId.h"
#include "Runtime/RuntimeTypes.h"

// The group functions take nothing and return nothing, so a forgotten call still compiles; the
// types of that group are then simply not registered from here.
void RegisterGameTypes() {
    Engine::RegisterEngineTypes();
    // The engine and the framework go ahead of the game's groups, whose types build on theirs: the
    // animation and auto components, for example, name the engine's Component as their base.
    Zorvane::RegisterRuntimeTypes();
    // The game's Audio type goes in as a template argument, so the framework's audio id code can
    // work with it without including a header of the game.
    Zorvane::AudioIdType::Register<Audio>();
    RegisterLevelCoreTypes();
    RegisterCommonTypes();
    RegisterEntityTypes();
    RegisterResultTypes();
    RegisterTouchTypes();
    RegisterAutoTypes();
    RegisterStatusTypes();
    RegisterServiceTypes();
    RegisterScreenTypes();
    RegisterDialogTypes();
    RegisterElementTypes();
    RegisterLevelScreenTypes();
    // Covers the scene, the view and the configs of the building screen together, so a building
    // type needs no line of its own here.
    RegisterBuildingTypes();
    RegisterHotPotTypes();
    RegisterHoldTheBallTypes();
    RegisterBalloonPumpTypes();
    RegisterSlippersTypes();
    RegisterMilkingTypes();
    RegisterFlowerBushTypes();
    RegisterMosquitoTypes();
    RegisterBalloonsTypes();
    RegisterCandySortTypes();
    RegisterPointerTypes();
    // Registers the concrete animations only; their abstract bases stay out of that group's list.
    RegisterAnimationTypes();
    RegisterReactionTypes();
    RegisterDrawOrderTypes();
    RegisterCuttingTypes();
    RegisterPlayTypes();
    RegisterTriggerTypes();
    RegisterGridTypes();
    RegisterBehaviourTypes();
    RegisterStrawTapTypes();
    RegisterShooterTypes();
    RegisterBricksTypes();
    RegisterFeedingTypes();
    RegisterRosePlantTypes();
    RegisterWhackAChickTypes();
    RegisterContainerTypes();
    RegisterWhackAMoleTypes();
    RegisterPaddleTypes();
    RegisterCardTypes();
    RegisterCleaningTypes();
}
