#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Rigidbody;

/// An area in the x-y plane that follows its object's transform. While enabled it is found by queries and reports
/// contacts (see ContactListeners.h). It moves with the nearest `Rigidbody` on or above its object, and needs none.
///
/// A collider whose measures are left out takes them from the first picture that its object's sprite renderer shows.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    /// A trigger reports what overlaps it and stops nothing.
    bool IsTrigger() const { return _isTrigger; }

    float Bounciness() const { return _bounciness; }
    float Friction() const { return _friction; }

    /// The enabled body that it moves with, or null.
    Rigidbody* Body() const;

    // These see the transform as it is now, and answer also while the collider is disabled.

    /// The box around it in the world, flat, at its object's z.
    Bounds GetBounds() const;
    bool OverlapsPoint(Vector2 point) const;
    bool Overlaps(const Shape& shape) const;
    bool Overlaps(const Collider& other) const;
    const std::vector<Shape>& WorldShapes() const;

    /// Differs from its last reading whenever the world shapes may have changed since.
    std::uint32_t ShapeVersion() const;

protected:
    /// In the object's space, before the offset. Empty while there is nothing to take the measures from.
    virtual std::vector<Shape> BuildShapes() const = 0;
    void InvalidateShapes() { _built = false; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Validate() const;
    void Refresh() const;

    Vector2 _offset{0};  ///< In the owner's local units.
    bool _isTrigger = false;
    float _bounciness = 0;   ///< A share, 0 to 1. Of two that meet, the greater counts.
    float _friction = 0.4f;  ///< A coefficient; 0 is ice. Of two that meet, the geometric mean counts.

    mutable std::vector<Shape> _localShapes;
    mutable std::vector<Shape> _worldShapes;
    mutable Rect _worldExtent;  ///< World units, in x and y.
    /// The owner's transform version that the world shapes were made from.
    mutable std::uint32_t _transformVersion = 0;
    mutable std::uint32_t _shapeVersion = 0;  ///< Goes up each time the local shapes are built.
    mutable bool _built = false;
};

/// `{"size": [2, 1], "offset": [0, 0.5]}`, or `{}` for the picture's rectangle.
class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

private:
    std::vector<Shape> BuildShapes() const override;

    std::optional<Vector2> _size;
};

/// `{"radius": 0.5}`, or `{}` for the circle that spans the picture's longer side.
class CircleCollider : public Collider {
public:
    static void Describe(TypeBuilder<CircleCollider>& type);

private:
    std::vector<Shape> BuildShapes() const override;

    std::optional<float> _radius;
};

/// `{"paths": [[[0, 0], [2, 0], [0, 1]]]}`, or `{}` for the picture's outline. Each path is a filled polygon, which
/// may be concave.
class PolygonCollider : public Collider {
public:
    using Path = std::vector<Vector2>;

    static void Describe(TypeBuilder<PolygonCollider>& type);

    void SetPaths(std::vector<Path> paths);

private:
    std::vector<Shape> BuildShapes() const override;

    std::optional<std::vector<Path>> _paths;
};

}  // namespace Engine
