#pragma once

#include "Assets/Scripts/Level/Core/IActionRealtime.h"
#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"
#include "Assets/Scripts/Services/Audio.h"
#include "Engine/Physics/Collider.h"

/// Spawns playable objects from the object factory while it is dragged over certain colliders: a pepper mill.
class TouchSpawnPlus final : public EntityBackgroundTrigger, public IActionRealtime {
public:
    static void Describe(Engine::TypeBuilder<TouchSpawnPlus>& type);

    void UpdateTimeSpawn(float delta);

private:
    void OnCreated() override;
    void TouchDrag(Engine::Vector3 position) override;
    void Spawn();

    std::string _objectSpawnKey;
    std::vector<Engine::Ref<Engine::Collider>> _colliderSpawnIn;  ///< Each one under the spawn point yields an object.
    Engine::Ref<Engine::SceneObject> _spawnPos;                   ///< Its own object when not set.
    float _timeSpawn = 0;                                         ///< Seconds between spawns, from the second one on.
    EntityList _waitBaseEntityKilled;
    Audio _audioSpawn = Audio::NotSet;
    Engine::Ref<Engine::SceneObject> _spawnObject;
    float _timeCounter = 0;  ///< Seconds left until the next spawn; stops while paused.
    bool _canSpawn = true;
};
