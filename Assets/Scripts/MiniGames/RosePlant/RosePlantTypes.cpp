/*
 * Registers the rose game's three components, the bush, its flower and its leaves, with the
 * engine's type registry.
 */
#include "Assets/Scripts/MiniGames/RosePlant/RosePlantTypes.h"

#include "Assets/Scripts/MiniGames/RosePlant/CayHoaHong.h"
#include "Assets/Scripts/MiniGames/RosePlant/Flower.h"
#include "Assets/Scripts/MiniGames/RosePlant/Leaf.h"

void RegisterRosePlantTypes() {
    Engine::Type::Register<GameCayHoaHong::CayHoaHong, GameCayHoaHong::Flower, GameCayHoaHong::Leaf>();
}
