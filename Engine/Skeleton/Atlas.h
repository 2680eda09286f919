#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/Codec.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

/// Pictures by name, for a skeleton to draw from.
struct Atlas {
    struct Region {
        std::string name;
        std::size_t page;  ///< An index into the pages.
    };

    /// Null when no region has that name.
    std::shared_ptr<Sprite> Find(std::string_view name) const;

    std::vector<std::shared_ptr<Sprite>> pages;
    std::vector<Region> regions;
};

/// Builds an atlas when it is asked for, and keeps it until it is cleared.
class AtlasAsset : public Asset {
public:
    static void Describe(TypeBuilder<AtlasAsset>& type) { type.Base<Asset>(); }

    virtual Material PrimaryMaterial() const = 0;
    virtual std::vector<Material> Materials() const = 0;
    virtual int MaterialCount() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Clear() = 0;

    /// Null when there is none. `onlyMetaData` says that the caller will draw nothing from it.
    virtual std::shared_ptr<const Atlas> GetAtlas(bool onlyMetaData) = 0;
};

/// `{"$type": "SpriteAtlasAsset", "regions": {"head": "./head.svg"}}`. Each region is a page of its own.
class SpriteAtlasAsset : public AtlasAsset {
public:
    static void Describe(TypeBuilder<SpriteAtlasAsset>& type);

    Material PrimaryMaterial() const override { return _material; }
    std::vector<Material> Materials() const override { return {_material}; }
    int MaterialCount() const override { return 1; }
    bool IsLoaded() const override { return _atlas != nullptr; }
    void Clear() override { _atlas = nullptr; }

    /// Null without regions. Sprites are rasterised only when drawn, so there is nothing to leave out.
    std::shared_ptr<const Atlas> GetAtlas(bool onlyMetaData) override;

private:
    std::map<std::string, std::shared_ptr<Sprite>> _regions;
    Material _material;
    std::shared_ptr<const Atlas> _atlas;
};

}  // namespace Engine
