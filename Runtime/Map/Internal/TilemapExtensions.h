#pragma once

#include "Engine/TileMap/PaintedMap.h"

namespace Zorvane::Internal::TilemapExtensions {

bool HasData(const Engine::PaintedMap& map, int x, int y);
bool CheckColumnHasData(const Engine::PaintedMap& map, int x);
bool CheckRowHasData(const Engine::PaintedMap& map, int y);

/// The outermost columns and rows that hold a tile. A map without tiles answers its own bounds.
int GetTrimmedMinX(const Engine::PaintedMap& map);
int GetTrimmedMaxX(const Engine::PaintedMap& map);
int GetTrimmedMinY(const Engine::PaintedMap& map);
int GetTrimmedMaxY(const Engine::PaintedMap& map);

}  // namespace Zorvane::Internal::TilemapExtensions
