/*
 * Dragging the object spawns a copy of a factory object for each listed collider near the spawn
 * point, then blocks further spawns for a while. The flag _canSpawn links the two halves: Spawn
 * clears it, and the realtime action registered at creation counts the delay down until it is set
 * again.
 */
#include "Assets/Scripts/Level/Reactions/TouchSpawnPlus.h"

#include "Assets/Scripts/Level/Auto/AutoComponent.h"
#include "Assets/Scripts/Level/Common/TransformComponent.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Core/ObjectFactory.h"
#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Renderer.h"
#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;

void TouchSpawnPlus::Describe(TypeBuilder<TouchSpawnPlus>& type) {
    type.Base<EntityBackgroundTrigger>()
        .Field("_objectSpawnKey", &TouchSpawnPlus::_objectSpawnKey)
        .Field("_colliderSpawnIn", &TouchSpawnPlus::_colliderSpawnIn)
        .Field("_spawnPos", &TouchSpawnPlus::_spawnPos)
        .Field("_timeSpawn", &TouchSpawnPlus::_timeSpawn)
        .Field("_waitBaseEntityKilled", &TouchSpawnPlus::_waitBaseEntityKilled)
        .Field("_audioSpawn", &TouchSpawnPlus::_audioSpawn);
}

void TouchSpawnPlus::OnCreated() {
    EntityBackgroundTrigger::OnCreated();
    LevelView::Current().RegisterActionRealTime(*this, [this](float delta) { UpdateTimeSpawn(delta); });
    if (!_objectSpawnKey.empty()) {
        _spawnObject = Zorvane::ServiceLocator::Instance().Resolve<App::IObjectFactory>().Get(_objectSpawnKey);
    }
    if (!_spawnPos) {
        _spawnPos = Owner();
    }
}

void TouchSpawnPlus::UpdateTimeSpawn(float delta) {
    // Time passes only after a spawn has cleared the flag, so the wait is measured from the last
    // spawn.
    if (!_canSpawn) {
        Pindle::Utils::Countdown(delta, _timeSpawn, _timeCounter, _canSpawn);
    }
}

void TouchSpawnPlus::TouchDrag(Vector3) {
    constexpr Vector2 Reach{0.1f};
    if (!_spawnObject || !_canSpawn || !CheckListBaseEntityKilled(_waitBaseEntityKilled)) {
        return;
    }
    // The flag was read before this loop, so one drag event over two listed colliders spawns two
    // objects. Its own colliders are left out even when listed.
    for (const Collider* hit : Physics::OverlapBox(_spawnPos->Position(), Reach)) {
        if (&hit->Owner() != &Owner() && std::ranges::count(_colliderSpawnIn, hit, &Ref<Collider>::Get) > 0) {
            Spawn();
        }
    }
}

void TouchSpawnPlus::Spawn() {
    constexpr float JustBehind = 0.001f;
    auto& spawned = Instantiate(*_spawnObject);
    // Play runs before the object is moved to its place below, so it must not rely on the final
    // position.
    spawned.RequireComponent<IPlay>().Play();
    Vector3 place = _spawnPos->Position();
    // A sorted object joins this one's layer and lies slightly behind it: at z 2 it is put at
    // 2.001. One without a group keeps the spawn point's z.
    if (auto* group = spawned.GetComponent<SortingGroup>()) {
        group->SetSortingLayer(RequireComponent<Renderer>().GetSortingLayer());
        place.z = Owner().Position().z + JustBehind;
    }
    TransformComponent::Of(spawned).SetPosition(place, Owner().Name());
    Pindle::Utils::PlaySound(_audioSpawn);
    _canSpawn = false;
}
