/*
 * Builds collider shapes in the owner's space, carries them into the world and answers overlap
 * tests against them. Nothing is computed when the transform changes: each query calls Refresh
 * first, which redoes the world shapes only if the owner's transform version has changed or no
 * shapes have been built. The concrete colliders differ only in BuildShapes, which prefers the
 * given measures and falls back on the sprite. Enabling and disabling enter the collider in the
 * shared simulation and take it out.
 */
#include "Engine/Physics/Collider.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "Engine/Physics/Simulation.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Engine {
namespace {

/// The sprite renderer beside the collider, if it shows something.
const SpriteRenderer* PictureOf(const Collider& collider) {
    const auto* renderer = collider.GetComponent<SpriteRenderer>();
    return renderer && renderer->GetSprite() ? renderer : nullptr;
}

std::vector<PolygonCollider::Path> OutlineOf(const SpriteRenderer& picture) {
    const Vector2 flip(picture.FlipX() ? -1 : 1, picture.FlipY() ? -1 : 1);
    auto paths = picture.GetSprite()->Outline();
    for (auto& path : paths) {
        for (Vector2& point : path) {
            point *= flip;
        }
    }
    return paths;
}

}  // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Base<Component>()
        .Field("offset", &Collider::_offset)
        .Field("isTrigger", &Collider::_isTrigger)
        .Field("bounciness", &Collider::_bounciness)
        .Field("friction", &Collider::_friction)
        .Validate(&Collider::Validate);
}

void Collider::Validate() const {
    if (_bounciness < 0 || _friction < 0) {
        throw std::invalid_argument("bounciness and friction cannot be negative");
    }
}

Rigidbody* Collider::Body() const {
    return Shared<Simulation>().BodyOf(Owner());
}

Bounds Collider::GetBounds() const {
    Refresh();
    const float z = Owner().Position().z;
    return {Vector3(_worldExtent.min, z), Vector3(_worldExtent.max, z)};
}

bool Collider::OverlapsPoint(Vector2 point) const {
    // A circle of radius 0 stands for the point, so points and areas share one test.
    return Overlaps(Shape::Circle(point, 0));
}

bool Collider::Overlaps(const Shape& shape) const {
    Refresh();
    // The boxes are compared first, which spares the test of each shape when the two are far
    // apart.
    return Intersect(_worldExtent, shape.Extent()) &&
           std::ranges::any_of(_worldShapes, [&](const Shape& own) { return own.Overlaps(shape); });
}

bool Collider::Overlaps(const Collider& other) const {
    return std::ranges::any_of(other.WorldShapes(), [this](const Shape& shape) { return Overlaps(shape); });
}

const std::vector<Shape>& Collider::WorldShapes() const {
    Refresh();
    return _worldShapes;
}

std::uint32_t Collider::ShapeVersion() const {
    Refresh();
    return _shapeVersion;
}

void Collider::OnEnabled() {
    Shared<Simulation>().Add(*this);
}

void Collider::OnDisabled() {
    Shared<Simulation>().Remove(*this);
}

void Collider::Refresh() const {
    const std::uint32_t version = Owner().TransformVersion();
    // The exchange stores the new version even when the shapes still have to be built.
    if (std::exchange(_transformVersion, version) == version && _built) {
        return;
    }
    if (!_built) {
        _localShapes = BuildShapes();
        // An empty result does not count as built, so a collider whose sprite is not there yet
        // tries again at each query.
        _built = !_localShapes.empty();
    }
    // The offset is applied before the owner's transform and so turns and scales with it: at scale
    // 2, an offset of 0.5 lies 1 world unit away.
    const Matrix4 matrix = glm::translate(Owner().LocalToWorld(), Vector3(_offset, 0));
    _worldShapes.clear();
    // The extent starts from the first shape, since starting from a zero rectangle would stretch
    // it to the world's origin. Without shapes it shrinks to the offset point.
    _worldExtent = _localShapes.empty() ? Rect{matrix[3], matrix[3]} : _localShapes[0].Transformed(matrix).Extent();
    for (const Shape& shape : _localShapes) {
        const Rect extent = _worldShapes.emplace_back(shape.Transformed(matrix)).Extent();
        _worldExtent = Enclose(_worldExtent, extent);
    }
    // Rises whenever the world shapes are redone, also after a mere move of the owner.
    ++_shapeVersion;
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::_size);
}

std::vector<Shape> BoxCollider::BuildShapes() const {
    if (_size) {
        // A size of 2 by 1 gives the corners (-1, -0.5) and (1, 0.5), centred on the offset.
        return {Shape::Box({*_size * -0.5f, *_size * 0.5f})};
    }
    if (const SpriteRenderer* picture = PictureOf(*this)) {
        return {Shape::Box(picture->LocalBounds())};
    }
    return {};
}

void CircleCollider::Describe(TypeBuilder<CircleCollider>& type) {
    type.Base<Collider>().Field("radius", &CircleCollider::_radius);
}

std::vector<Shape> CircleCollider::BuildShapes() const {
    if (_radius) {
        return {Shape::Circle({0, 0}, std::abs(*_radius))};
    }
    if (const SpriteRenderer* picture = PictureOf(*this)) {
        const Rect rect = picture->LocalBounds();
        // A picture of 3 by 2 units gives a radius of 1.5.
        return {Shape::Circle(rect.Center(), std::max(rect.Size().x, rect.Size().y) / 2)};
    }
    return {};
}

void PolygonCollider::Describe(TypeBuilder<PolygonCollider>& type) {
    type.Base<Collider>().Field("paths", &PolygonCollider::_paths);
}

void PolygonCollider::SetPaths(std::vector<Path> paths) {
    _paths = std::move(paths);
    // Without this, Refresh would keep the old shapes until the end, as new paths do not change
    // the transform version.
    InvalidateShapes();
}

std::vector<Shape> PolygonCollider::BuildShapes() const {
    const SpriteRenderer* picture = PictureOf(*this);
    if (!_paths && !picture) {
        return {};
    }
    std::vector<Shape> shapes;
    // Paths that are given but empty yield no shapes; the outline is used only when none are
    // given.
    for (const Path& path : _paths ? *_paths : OutlineOf(*picture)) {
        std::ranges::copy(Shape::Triangulate(path), std::back_inserter(shapes));
    }
    return shapes;
}

}  // namespace Engine
