#pragma once

#include <functional>

#include "Runtime/Manager/Entity/IEntityManager.h"
#include "Runtime/Map/Internal/TileUtils.h"

namespace Zorvane {

/// Creates a `T` in the registry's entity world for the first tile, which is the only one it handles. The entity is
/// on its cell, turned `angle` degrees further than the tile, before `initializer` sees it and it begins.
template <class T>
class EntityHandler final : public ITileHandler {
public:
    explicit EntityHandler(float angle = 0, std::function<void(T&)> initializer = {})
        : _angle(angle), _initializer(std::move(initializer)) {}

    TileList Handle(const IServiceLocator& serviceLocator, const GridInfo& info, const TileList& tiles) override {
        const auto& tile = tiles.at(0);
        EntityManagerExtensions::CreateEntity<T>(serviceLocator.Resolve<IEntityManager>(), [&](T& entity) {
            Internal::TileUtils::ApplyPosition(entity.Owner(), info);
            Internal::TileUtils::ApplyAngle(entity.Owner(), _angle + TileDataExtensions::ComputeAngle(*tile));
            if (_initializer) {
                _initializer(entity);
            }
        });
        return {tile};
    }

private:
    float _angle;  ///< Degrees about z, added to the tile's own angle.
    std::function<void(T&)> _initializer;
};

}  // namespace Zorvane
