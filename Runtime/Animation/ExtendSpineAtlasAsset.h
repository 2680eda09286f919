#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Skeleton/Atlas.h"

namespace Zorvane {

/// The regions of another atlas whose names start with a prefix, named by what follows it.
class ExtendSpineAtlasAsset : public Engine::AtlasAsset {
public:
    static void Describe(Engine::TypeBuilder<ExtendSpineAtlasAsset>& type);

    Engine::Material PrimaryMaterial() const override { return _atlasAsset->PrimaryMaterial(); }
    std::vector<Engine::Material> Materials() const override { return _atlasAsset->Materials(); }
    int MaterialCount() const override { return _atlasAsset->MaterialCount(); }
    bool IsLoaded() const override { return _atlasAsset->IsLoaded(); }
    void Clear() override { _atlasAsset->Clear(); }
    std::shared_ptr<const Engine::Atlas> GetAtlas(bool onlyMetaData) override;

    /// Empty when there is no atlas.
    std::vector<std::string> RegionList();

    /// For tools that have changed the wrapped asset or the prefix: the next `GetAtlas` builds anew.
    void UpdateAtlasAsset() { _originalAtlas = nullptr; }
    void UpdatePrefix() { _atlas = nullptr; }

private:
    void Validate() const;

    std::shared_ptr<Engine::AtlasAsset> _atlasAsset;
    std::string _regionPrefix;
    std::shared_ptr<const Engine::Atlas> _originalAtlas;  ///< What `_atlas` was built from.
    std::shared_ptr<const Engine::Atlas> _atlas;
};

}  // namespace Zorvane
