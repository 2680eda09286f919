#include "Runtime/Map/Processor/TileProcessors.h"

#include <algorithm>
#include <set>

#include "Engine/Core/Log.h"

using namespace Engine;

namespace Zorvane {
namespace {

template <class Visitor>
void ForEachCell(TileArea area, Visitor visit) {
    const auto [left, right] = std::minmax({area.x, area.x + area.width});
    const auto [bottom, top] = std::minmax({area.y, area.y + area.height});
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            visit(x, y);
        }
    }
}

}  // namespace

void SingleTileProcessor::Process(const IServiceLocator& serviceLocator, ITileManager& tileManager,
                                  TileArea area) const {
    ForEachCell(area, [&](int x, int y) {
        const GridInfo info{x + _gridOffset.x, y + _gridOffset.y, tileManager.GridSize()};
        for (const auto& tile : _tileHandler->Handle(serviceLocator, info, tileManager.GetTileData(x, y))) {
            tileManager.ClearTileData(x, y, *tile);
        }
    });
}

void TilePreValidator::Process(const IServiceLocator&, ITileManager& tileManager, TileArea area) const {
    ForEachCell(area, [&](int x, int y) {
        std::set<int> ids;
        for (const auto& tile : tileManager.GetTileData(x, y)) {
            if (!ids.insert(tile->TileId()).second) {
                Log::Error("Duplicate tile: {0} [{1}, {2}]", tile->TileId(), x, y);
            }
        }
    });
}

void TilePostValidator::Process(const IServiceLocator&, ITileManager& tileManager, TileArea area) const {
    ForEachCell(area, [&](int x, int y) {
        for (const auto& tile : tileManager.GetTileData(x, y)) {
            Log::Error("Tile not handled: id={0} [x={1}, y={2}]", tile->TileId(), x, y);
        }
    });
}

void TileProcessorExtensions::Process(const ITileProcessor& processor, const IServiceLocator& serviceLocator,
                                      ITileManager& tileManager) {
    processor.Process(serviceLocator, tileManager, {0, 0, tileManager.Width(), tileManager.Height()});
}

}  // namespace Zorvane
