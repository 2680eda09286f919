/*
 * Mirrors bodies and solid colliders into a Box2D world, steps it and copies the motion back. Each
 * step runs in a fixed order: Place sets every body's transform and type, Mirror brings the
 * fixtures up to date in the frame of their body, Drive hands over mass, velocity and force, and
 * ReadBack writes the result to the components. Version numbers of transforms and shapes tell what
 * changed since the last step, so that unchanged bodies and fixtures are left as they are.
 * Touching pairs gather in one set, which Step hands out and empties.
 */
#include "Engine/Physics/Dynamics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Engine/Physics/Physics.h"

namespace Engine {
namespace {

// Solver passes in each step: more of them make contacts and resting stacks firmer and cost time.
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

b2Vec2 ToBox2D(Vector2 vector) {
    return {vector.x, vector.y};
}

Vector2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

b2BodyType ToBox2D(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

// The angle of the turned x axis as seen in the x-y plane, from -pi to pi. A quarter turn takes
// the axis to (0, 1), which gives pi / 2.
float RadiansAboutZ(const SceneObject& object) {
    const Vector3 right = object.Rotation() * Vector3(1, 0, 0);
    return std::atan2(right.y, right.x);
}

// Radii stay as they are, because a body's frame is only shifted and turned against the world,
// never scaled.
std::vector<Shape> InFrameOf(const b2Body& body, std::vector<Shape> shapes) {
    for (Shape& shape : shapes) {
        for (Vector2& point : shape.points) {
            point = FromBox2D(body.GetLocalPoint(ToBox2D(point)));
        }
    }
    return shapes;
}

bool AreAlike(const Shape& a, const Shape& b) {
    // Converting to the body's frame and back leaves small errors: points 0.0005 apart still count
    // as the same, points 0.002 apart do not.
    constexpr float Rounding = 1e-3f;
    return std::abs(a.radius - b.radius) < Rounding &&
           std::ranges::equal(
               a.Points(), b.Points(), [](Vector2 p, Vector2 q) { return glm::distance(p, q) < Rounding; });
}

/// Box2D cannot take a shape that has shrunk to a sliver or a speck.
bool HasSubstance(const Shape& shape) {
    if (shape.IsCircle()) {
        return shape.radius > b2_linearSlop;
    }
    // Compares the area with the diagonal, so that thinness counts and not size alone. With a slop
    // of 0.005, a strip of 1 by 0.001 has an area of 0.001 and is left out, while one of 1 by 0.1
    // passes.
    return std::abs(SignedArea(shape.Points())) > b2_linearSlop * glm::length(shape.Extent().Size());
}

b2Fixture* CreateFixture(b2Body& body, const Shape& shape, const Participant& participant) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef fixture;
    if (shape.IsCircle()) {
        circle.m_p = ToBox2D(shape.points[0]);
        circle.m_radius = shape.radius;
        fixture.shape = &circle;
    } else {
        // Relies on a shape having no more than four points.
        std::array<b2Vec2, 4> vertices;
        std::ranges::transform(shape.Points(), vertices.begin(), [](Vector2 point) { return ToBox2D(point); });
        polygon.Set(vertices.data(), static_cast<int>(shape.count));
        fixture.shape = &polygon;
    }
    // Contacts are reported by this id, from which Note makes its pairs.
    fixture.userData.pointer = participant.id;
    // Any positive density would do: it gives the mass its spread, and SetMass then scales the
    // total.
    fixture.density = 1;
    fixture.friction = participant.collider->Friction();
    fixture.restitution = participant.collider->Bounciness();
    if (fixture.restitution >= 1) {
        fixture.restitutionThreshold = 0;  // Or a ball that grazes a wall would cling to it.
    }
    // Box2D clones the shape, so the local circle and polygon may end with this call.
    return body.CreateFixture(&fixture);
}

/// Box2D takes a body's mass from its shapes; only the spread of that mass is kept.
void SetMass(b2Body& body, float mass) {
    if (body.GetType() == b2_dynamicBody && body.GetMass() != mass) {
        b2MassData data;
        body.GetMassData(&data);
        // Inertia scales with mass: from mass 4 and inertia 2, a wanted mass of 1 gives 0.5. A
        // body whose shapes weigh nothing has no spread to scale and gets 0.
        data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
        data.mass = mass;
        body.SetMassData(&data);
    }
}

}  // namespace

class Dynamics::World final : private b2ContactListener {
public:
    World();

    void Add(Rigidbody& rigidbody);
    void Remove(const Rigidbody& rigidbody);
    void Remove(ColliderId id);
    std::set<ColliderPair> Step(float seconds, std::span<const Participant> participants);

private:
    struct Body {
        Rigidbody* rigidbody;
        b2Body* body;
        // Empty until the first Place, so that a new body is positioned whatever its owner's
        // version is.
        std::optional<std::uint32_t> transformVersion;
    };

    /// A solid collider as it was last given to Box2D.
    struct Solid {
        b2Body* body = nullptr;
        std::uint32_t shapeVersion = 0;  ///< The collider's shape version that the fixtures were made from.
        std::vector<Shape> shapes;       ///< In the body's frame.
        std::vector<b2Fixture*> fixtures;
    };

    // Catches a touch that begins and ends within one step, which the contact list no longer shows
    // as touching afterwards.
    void BeginContact(b2Contact* contact) override { Note(*contact); }
    void Note(b2Contact& contact);

    void Mirror(const Participant& participant);
    static void Place(Body& body);
    static void Drive(const Body& body);
    static void ReadBack(Body& body);

    b2World _world;
    b2Body* _ground;  ///< Carries the colliders that have no body.
    std::vector<Body> _bodies;
    std::unordered_map<ColliderId, Solid> _solids;
    std::set<ColliderPair> _touched;
};

Dynamics::Dynamics() : _world(std::make_unique<World>()) {}

// Defined here because the unique_ptr can delete World only where the class is complete.
Dynamics::~Dynamics() = default;

void Dynamics::Add(Rigidbody& rigidbody) {
    _world->Add(rigidbody);
}

void Dynamics::Remove(const Rigidbody& rigidbody) {
    _world->Remove(rigidbody);
}

void Dynamics::Remove(ColliderId id) {
    _world->Remove(id);
}

std::set<ColliderPair> Dynamics::Step(float seconds, std::span<const Participant> participants) {
    return _world->Step(seconds, participants);
}

Dynamics::World::World() : _world(ToBox2D(Physics::Gravity)) {
    // The default definition is a static body at the origin, so for colliders on the ground the
    // body's frame is the world itself.
    const b2BodyDef ground;
    _ground = _world.CreateBody(&ground);
    _world.SetContactListener(this);
    _world.SetAllowSleeping(false);  // What a body rests on may be moved by its transform, which would not wake it.
}

void Dynamics::World::Add(Rigidbody& rigidbody) {
    // The defaults suffice, as Place sets the type, transform and flags before the body's first
    // step.
    const b2BodyDef definition;
    _bodies.push_back({&rigidbody, _world.CreateBody(&definition)});
}

void Dynamics::World::Remove(const Rigidbody& rigidbody) {
    const auto found = std::ranges::find(_bodies, &rigidbody, &Body::rigidbody);
    // The records go first: DestroyBody frees the fixtures they point to, and a later Remove by id
    // must find nothing. The rigidbody must have been added before.
    std::erase_if(_solids, [&](const auto& solid) { return solid.second.body == found->body; });
    _world.DestroyBody(found->body);
    _bodies.erase(found);
}

void Dynamics::World::Remove(ColliderId id) {
    // An id without a record, such as a trigger's, is passed over.
    if (const auto solid = _solids.extract(id)) {
        for (b2Fixture* fixture : solid.mapped().fixtures) {
            solid.mapped().body->DestroyFixture(fixture);
        }
    }
}

std::set<ColliderPair> Dynamics::World::Step(float seconds, std::span<const Participant> participants) {
    // With nothing able to move, Box2D is skipped and no touches are reported. None are lost,
    // since Box2D makes contacts only with a dynamic body, and a simulated one always counts as
    // able to move.
    if (std::ranges::any_of(_bodies, &Rigidbody::CanMove, &Body::rigidbody)) {
        // Mirror converts shapes with the transforms that Place sets, and Drive must follow Mirror
        // because creating or destroying fixtures makes Box2D work out the mass anew.
        std::ranges::for_each(_bodies, Place);
        for (const Participant& participant : participants) {
            Mirror(participant);
        }
        std::ranges::for_each(_bodies, Drive);
        _world.Step(seconds, VelocityIterations, PositionIterations);
        std::ranges::for_each(_bodies, ReadBack);
        for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
            Note(*contact);
        }
    }
    for (const Body& body : _bodies) {
        // A force lasts for one step, and is dropped even when Box2D was not run, so that it
        // cannot pile up.
        body.rigidbody->_force = Vector2(0);
    }
    return std::exchange(_touched, {});
}

void Dynamics::World::Note(b2Contact& contact) {
    // The contact list also holds pairs whose bounding boxes merely overlap. Ids 7 and 3 are
    // stored as (3, 7), so a pair noted twice stays one entry.
    if (contact.IsTouching()) {
        _touched.insert(
            std::minmax(contact.GetFixtureA()->GetUserData().pointer, contact.GetFixtureB()->GetUserData().pointer));
    }
}

void Dynamics::World::Mirror(const Participant& participant) {
    const Collider& collider = *participant.collider;
    if (collider.IsTrigger()) {
        // A collider that has become a trigger loses the fixtures it had while solid.
        Remove(participant.id);
        return;
    }
    b2Body* body = participant.body ? std::ranges::find(_bodies, participant.body, &Body::rigidbody)->body : _ground;
    // A first visit creates a record with a null body, which matches no real one and so forces the
    // fixtures to be made.
    Solid& known = _solids[participant.id];
    const std::uint32_t version = collider.ShapeVersion();
    if (std::exchange(known.shapeVersion, version) == version && known.body == body) {
        return;
    }
    Solid solid{body, version, InFrameOf(*body, collider.WorldShapes())};
    // A collider that travels with its body gets a new shape version at each move, yet keeps its
    // shapes in the body's frame. Keeping the fixtures then preserves their contacts, which new
    // fixtures would start afresh.
    if (known.body == body && std::ranges::equal(known.shapes, solid.shapes, AreAlike)) {
        return;
    }
    // This destroys the record that known refers to, so known must not be used from here on.
    Remove(participant.id);
    for (const Shape& shape : solid.shapes) {
        if (HasSubstance(shape)) {
            solid.fixtures.push_back(CreateFixture(*body, shape, participant));
        }
    }
    _solids[participant.id] = std::move(solid);
}

void Dynamics::World::Place(Body& body) {
    const Rigidbody& rigidbody = *body.rigidbody;
    const SceneObject& object = rigidbody.Owner();
    // Only a transform changed since the last step is copied; otherwise Box2D keeps its own
    // position and angle.
    if (std::exchange(body.transformVersion, object.TransformVersion()) != object.TransformVersion()) {
        body.body->SetTransform(ToBox2D(object.Position()), RadiansAboutZ(object));
    }
    body.body->SetType(ToBox2D(rigidbody._bodyType));
    body.body->SetEnabled(rigidbody._simulated);
    body.body->SetFixedRotation(rigidbody._freezeRotation);
}

void Dynamics::World::Drive(const Body& body) {
    const Rigidbody& rigidbody = *body.rigidbody;
    b2Body& target = *body.body;
    SetMass(target, rigidbody._mass);
    target.SetGravityScale(rigidbody._gravityScale);
    target.SetLinearDamping(rigidbody._linearDrag);
    target.SetAngularDamping(rigidbody._angularDrag);
    target.SetLinearVelocity(ToBox2D(rigidbody._velocity));
    // Components count in degrees a second, Box2D in radians: 90 becomes about 1.57.
    target.SetAngularVelocity(rigidbody._freezeRotation ? 0 : glm::radians(rigidbody._angularVelocity));
    target.ApplyForceToCenter(ToBox2D(rigidbody._force), true);
}

void Dynamics::World::ReadBack(Body& body) {
    Rigidbody& rigidbody = *body.rigidbody;
    if (!rigidbody.CanMove()) {
        return;
    }
    rigidbody._velocity = FromBox2D(body.body->GetLinearVelocity());
    rigidbody._angularVelocity = glm::degrees(body.body->GetAngularVelocity());
    rigidbody.SetPosition(FromBox2D(body.body->GetPosition()));
    SceneObject& object = rigidbody.Owner();
    // Only the difference about z is applied, which keeps any tilt about the other axes. With
    // Box2D at 0.5 and the object at 0.3 radians, it turns by 0.2.
    const Quaternion turn = glm::angleAxis(body.body->GetAngle() - RadiansAboutZ(object), Vector3(0, 0, 1));
    object.SetRotation(glm::normalize(turn * object.Rotation()));
    // Taken after both writes, so that the next Place does not mistake them for a move from
    // outside.
    body.transformVersion = object.TransformVersion();
}

}  // namespace Engine
