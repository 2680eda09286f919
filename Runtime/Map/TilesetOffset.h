#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/Asset.h"

namespace Zorvane {

/// What to add to a tileset's tile ids, so that those of several tilesets stay apart.
class ITilesetOffset {
public:
    virtual ~ITilesetOffset() = default;

    virtual int GetOffset(std::string_view tileset) const = 0;
};

/// Lists the offset of every tileset that the levels use. Asking for another is an error.
class TilesetOffset : public Engine::Asset, public ITilesetOffset {
public:
    struct Data {
        static void Describe(Engine::TypeBuilder<Data>& type);

        std::string tileset;  ///< Its name in the map editor.
        int offset = 0;       ///< Added to the tileset's tile ids, so that those of all tilesets differ.
    };

    static void Describe(Engine::TypeBuilder<TilesetOffset>& type);

    int GetOffset(std::string_view tileset) const override;

private:
    std::vector<Data> _data;
};

}  // namespace Zorvane
