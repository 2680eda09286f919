/*
 * Gives a level its random start: positions, copies, sprites and scales are drawn as objects are
 * created, enabled or first run. RandomOffset supplies the spread for both kinds of scattering,
 * and PickFrom the choice of a template or sprite. In AddRandomObjects, OnFirstFrame draws a
 * count, Scatter paces it, and Place makes one copy and remembers its position and turn for the
 * next.
 */
#include "Assets/Scripts/Level/Behaviours/Randomisers.h"

#include "Assets/Scripts/Level/Common/TransformComponent.h"
#include "Assets/Scripts/Level/Core/LevelView.h"
#include "Assets/Scripts/Level/Touch/FixObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/RectTransform.h"

using namespace Engine;

namespace {

/// A point of the rectangle that reaches that far from the origin, each way.
Vector2 RandomOffset(Vector2 reach) {
    return {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)};
}

// The list must not be empty: `at` then throws std::out_of_range whatever index was drawn. The
// integer range leaves out its upper end, so three items give 0, 1 or 2.
template <class T>
const T& PickFrom(const std::vector<T>& items) {
    return items.at(Random::Range(0, static_cast<int>(items.size())));
}

}  // namespace

void DropRandom::Describe(TypeBuilder<DropRandom>& type) {
    type.Base<Component>()
        .Field("_gameObjects", &DropRandom::_gameObjects)
        .Field("_dropCenter", &DropRandom::_dropCenter)
        .Field("_radiusAxisX", &DropRandom::_radiusAxisX)
        .Field("_radiusAxisY", &DropRandom::_radiusAxisY);
}

void DropRandom::OnFirstFrame() {
    const LevelView& levelView = LevelView::Current();
    const Rect area = levelView.PlayArea();
    // The drop centre is added as an offset: with the play view at (0, 1) in the world and the
    // drop centre at (2, 0), the rectangle is centred on (2, 1).
    const Vector2 center = Camera::Main().ScreenToWorldPoint(levelView.PlayView().Owner().Position()) +
                           (_dropCenter ? _dropCenter->Position() : Vector3(0));
    for (const Ref<SceneObject>& object : _gameObjects) {
        // A point outside the play area is pulled to its edge, not drawn again.
        const Vector2 place = glm::clamp(center + RandomOffset({_radiusAxisX, _radiusAxisY}), area.min, area.max);
        TransformComponent::Of(*object).SetPosition({place, object->Position().z}, object->Name());
        if (FixObject* fix = object->GetComponent<FixObject>()) {
            fix->FixObjectOnPlayView(levelView);
        }
    }
}

namespace GamePlay::Activity {

void AddRandomObjects::Describe(TypeBuilder<AddRandomObjects>& type) {
    type.Base<Component>()
        .Field("templates", &AddRandomObjects::templates)
        .Field("minCount", &AddRandomObjects::minCount)
        .Field("maxCount", &AddRandomObjects::maxCount)
        .Field("size", &AddRandomObjects::size)
        .Field("deltaAngle", &AddRandomObjects::deltaAngle)
        .Field("_deltaDeviationSpawn", &AddRandomObjects::_deltaDeviationSpawn)
        .Field("deltaEulerAngles", &AddRandomObjects::deltaEulerAngles)
        .Field("_minDelay", &AddRandomObjects::_minDelay)
        .Field("_maxDelay", &AddRandomObjects::_maxDelay);
}

void AddRandomObjects::OnFirstFrame() {
    if (!templates.empty()) {
        // The upper end is left out, so one is added: 3 and 10 draw 3 to 10. With 1.0 the sum is
        // done in floating point, where the largest int cannot overflow.
        Scatter(Random::Range(minCount, Math::TruncateToInt(maxCount + 1.0)));
    }
}

Task<> AddRandomObjects::Scatter(int count) {
    for (int placed = 0; placed < count; ++placed) {
        Place();
        if (_maxDelay > 0) {
            co_await Wait(Random::Range(_minDelay, _maxDelay));
        }
    }
}

void AddRandomObjects::Place() {
    SceneObject& object = Instantiate(GetTemplate(), &Owner());
    object.SetLocalPosition({RandomOffset(size), 0});
    // Zero stands for nothing placed yet, so the first object gets no extra deviation.
    if (_lastSpawn != Vector3(0)) {
        object.SetPosition(object.Position() + Vector3(RandomOffset(Vector2(1)) * _deltaDeviationSpawn, 0));
    }
    // The turn is used before it grows: a step of 30 degrees adds 0, 30 and 60 to the first three
    // objects.
    if (deltaAngle) {
        object.SetEulerAngles(object.EulerAngles() + _deltaEulerAngles);
        _deltaEulerAngles += deltaEulerAngles;
    }
    _lastSpawn = object.Position();
}

const SceneObject& AddRandomObjects::GetTemplate() const {
    return *PickFrom(templates);
}

void RandomSprite::Describe(TypeBuilder<RandomSprite>& type) {
    type.Base<Component>().Field("Sprites", &RandomSprite::Sprites);
}

void RandomSprite::OnEnabled() {
    RequireComponent<SpriteRenderer>().SetSprite(PickFrom(Sprites));
}

void ScaleRandom::Describe(TypeBuilder<ScaleRandom>& type) {
    type.Base<Component>().Field("minScale", &ScaleRandom::minScale).Field("maxScale", &ScaleRandom::maxScale);
}

void ScaleRandom::OnFirstFrame() {
    Owner().SetLocalScale(Owner().LocalScale() * Random::Range(minScale, maxScale));
}

void ShufflePosition::Describe(TypeBuilder<ShufflePosition>& type) {
    type.Base<Component>().Field("targets", &ShufflePosition::targets);
}

void ShufflePosition::OnCreated() {
    const int count = static_cast<int>(targets.size());
    // Each target but the last swaps with a strictly later one, which links them all in a single
    // cycle. From positions A, B, C, drawing index 2 twice gives C, B, A and then C, A, B. A list
    // of one or none is left alone.
    for (int index = 0; index < count - 1; ++index) {
        SceneObject& other = *targets[Random::Range(index + 1, count)];
        const Vector3 position = targets[index]->Position();
        targets[index]->SetPosition(other.Position());
        other.SetPosition(position);
    }
}

}  // namespace GamePlay::Activity
