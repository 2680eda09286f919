#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Runtime/EditorSupport/EditorUtils.h"
#include "Runtime/Manager/Entity/IEntityConfig.h"
#include "Runtime/Manager/Level/ScriptableLevelConfig.h"
#include "Runtime/Manager/Level/SerializableLevelConfig.h"
#include "Runtime/Map/Tilemap.h"

namespace Zorvane {

/// The part of `LevelConfig` that is the same for every kind of level.
class LevelConfigBase : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LevelConfigBase>& type);

    /// For designers: takes the first tile map in or below this object.
    void AutoFindTilemap() { _tilemap = Owner().GetComponentInChildren<Tilemap>(); }

protected:
    /// The fields, a snapshot of the tile map, and the entity definitions in and below this object.
    SerializableLevelConfig Collect() const;

private:
    float _timeLimit = 0;  ///< Seconds.
    bool _isHardLevel = false;
    Internal::SerializableItemBundles _rewards;
    Engine::Ref<Tilemap> _tilemap;  ///< Optional.
};

/// Turns a level that a designer has laid out in a scene into a configuration of type `T`.
template <class T>
class LevelConfig : public LevelConfigBase, public IConfigFactory<T> {
public:
    /// A new one at each call.
    std::shared_ptr<T> Config() const override { return Serialize(Collect()); }

    // Designer actions

    void ExportToClipboard() const { EditorUtils::ExportToClipboard(Config()); }

    void ExportToScriptableObject() const {
        using Single = Internal::ScriptableSingleLevelConfig;
        EditorUtils::ExportToScriptableObject<Single>(Owner(), "Export", "",
                                                      [this](Single& asset) { asset.SetConfig(Config()); });
    }

protected:
    /// Adds what this kind of level has beyond the common values.
    virtual std::shared_ptr<T> Serialize(const ILevelConfig& config) const = 0;
};

}  // namespace Zorvane
