/*
 * Grows the bush leaf by leaf and times its completion. A repeating call looks each second for a
 * free spot, puts a leaf there, tells the flower and lowers _count. When _count is zero, OnUpdate
 * runs down _delay, which GetResult tests. _leaves ties the steps together: it shows which spots
 * are taken and when the first leaf has yellowed.
 */
#include "Assets/Scripts/MiniGames/RosePlant/CayHoaHong.h"

#include <algorithm>

#include "Assets/Scripts/Level/Core/Settings.h"
#include "Assets/Scripts/Utils/AppUtils.h"
#include "Engine/Core/Time.h"

using namespace Engine;

namespace GameCayHoaHong {

void CayHoaHong::Describe(TypeBuilder<CayHoaHong>& type) {
    type.Base<Result>()
        .Field("leftLeafTemplate", &CayHoaHong::leftLeafTemplate)
        .Field("rightLeafTemplate", &CayHoaHong::rightLeafTemplate)
        .Field("leftSpawnPosition", &CayHoaHong::leftSpawnPosition)
        .Field("rightSpawnPosition", &CayHoaHong::rightSpawnPosition)
        .Field("flower", &CayHoaHong::flower)
        .Field("firstLeaf", &CayHoaHong::firstLeaf)
        .Field("showOnFirstYellow", &CayHoaHong::showOnFirstYellow)
        .Field("hideOnFirstYellow", &CayHoaHong::hideOnFirstYellow);
}

void CayHoaHong::OnFirstFrame() {
    CallRepeating(firstLeaf, 1, [this] { SpawnLeaf(); });
    _hash = leftSpawnPosition;
    _hash.insert(_hash.end(), rightSpawnPosition.begin(), rightSpawnPosition.end());
    Result::OnFirstFrame();
}

void CayHoaHong::OnUpdate() {
    // Entries of _leaves can be empty, so each is tested before use. The flag makes the switch of
    // objects happen once.
    if (!_yellowSeen && std::ranges::any_of(_leaves, [](const auto& leaf) { return leaf && leaf->IsYellow(); })) {
        _yellowSeen = true;
        for (const auto& [objects, active] :
             {std::pair(&hideOnFirstYellow, false), std::pair(&showOnFirstYellow, true)}) {
            for (const Ref<SceneObject>& object : *objects) {
                if (object) {
                    object->SetActive(active);
                }
            }
        }
    }
    if (!Settings::isPaused && _count == 0) {
        _delay -= Time::Delta();
    }
}

void CayHoaHong::SpawnLeaf() {
    if (_count == 0) {
        return;
    }
    // Taking the first free spot of a shuffled list gives a random free one.
    App::Utils::Shuffle(_hash);
    const auto spot = std::ranges::find_if_not(_hash, [this](const auto& each) { return IsTaken(*each); });
    // With every spot taken, _count stays as it is and the next call tries again, so the bush
    // waits and loses no leaf.
    if (spot == _hash.end()) {
        return;
    }
    // _hash mixes both sides, so the side is found by looking the spot up in the left list.
    const bool isLeft = std::ranges::count(leftSpawnPosition, *spot) > 0;
    const Leaf& leafTemplate = isLeft ? *leftLeafTemplate : *rightLeafTemplate;
    Leaf& leaf = Instantiate(leafTemplate, (*spot)->Owner().Position(), NoRotation, &Owner());
    // _count still includes this leaf. With 6 spots and 30 leaves, those grown at counts 30 to 7
    // are bad and the last 6 are good, enough to fill each spot once.
    leaf.SetBadLeaf(std::ssize(_hash) < _count);
    _leaves.emplace_back(leaf);
    flower->Grow();
    // Falls in step with the flower's own count, as both run over LeavesToBloom; the last leaf is
    // thus the one that makes it bloom.
    --_count;
}

bool CayHoaHong::IsTaken(const Collider& spot) const {
    const Bounds bounds = spot.GetBounds();
    return std::ranges::any_of(_leaves,
                               [&](const auto& leaf) { return leaf && bounds.Contains(leaf->Owner().Position()); });
}

}  // namespace GameCayHoaHong
