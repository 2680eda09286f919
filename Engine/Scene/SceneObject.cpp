/*
 * Maintains the tree of scene objects, their placement, their components and their active state. A
 * parent's child list, or the World's root list, holds the shared pointer to each attached object,
 * while the links upwards are plain pointers. Create, Instantiate and SetParent put an object in
 * place with Attach and only then call RefreshActive, which runs the component hooks. World
 * matrices are cached: setters mark a subtree stale, and LocalToWorld rebuilds what is asked for.
 */
#include "Engine/Scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/System.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

// An axis scaled to 0 cannot be undone, so it yields 0 instead of infinity: (6, 4, 2) by (2, 0, 1)
// gives (3, 0, 2).
Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    }
    return value;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = Attach(CreateDetached(std::move(name)), parent);
    object.RefreshActive();
    return object;
}

// The result is neither a child nor a root, so Siblings throws for it until Attach has placed it.
std::shared_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    return std::shared_ptr<SceneObject>(new SceneObject(std::move(name)));
}

// Children and components can outlive this object when something else shares them. Clearing their
// links makes Owner() throw instead of following a dangling pointer.
SceneObject::~SceneObject() {
    for (const auto& child : _children) {
        child->_parent = nullptr;
    }
    for (const auto& component : _components) {
        component->_owner = nullptr;
    }
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        throw std::out_of_range(fmt::format("There is no layer {}", layer));
    }
    _layer = layer;
}

void SceneObject::SetActive(bool active) {
    // Under an inactive parent this changes only the object's own switch: SpreadActive then finds
    // no difference and no hooks run.
    if (std::exchange(_activeSelf, active) != active) {
        RefreshActive();
    }
}

void SceneObject::Destroy() {
    Shared<World>().DestroyLater(*this);
}

void SceneObject::KeepAcrossScenes() {
    if (!_isSceneRoot) {
        throw std::logic_error(_name + " cannot outlive its scene, because it is not at the top of it");
    }
    _keptAcrossScenes = true;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    // A parent from the object's own subtree would close a loop, in which walks up the tree would
    // never end.
    if (parent && (parent->IsDestroyed() || parent->IsSelfOrChildOf(*this))) {
        throw std::invalid_argument(fmt::format("{} cannot be the parent of {}", parent->_name, _name));
    }
    if (parent == _parent) {
        return;
    }
    // These depend on the old chain of parents, so they must be read before the move.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    Attach(Detach(), parent);
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3.
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    }
    // Inactive objects are included. This comes before RefreshActive, so OnParentChanged precedes
    // any enable or disable hooks that the move causes.
    for (Component* component : AllComponents(true)) {
        component->NotifyParentChanged();
    }
    RefreshActive();
}

std::vector<SceneObject*> SceneObject::Children() const {
    return Matching<SceneObject>(_children);
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("{} has no child {}", _name, index));
    }
    return *_children[index];
}

// Walks the path from this object and answers null as soon as a step leads nowhere, including ".."
// above a root. Empty steps are skipped, so "/Play" starts here too, not at the top of the scene.
SceneObject* SceneObject::Find(std::string_view path) {
    SceneObject* object = this;
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Removes the step and its slash; the last step has no slash, hence the minimum. "../Play"
        // loses 3 characters, then min(5, 4) = 4.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            object = object->_parent;
        } else if (step != "." && !step.empty()) {
            // Among children of the same name the first one wins.
            const auto child = std::ranges::find(object->_children, step, &SceneObject::_name);
            object = child == object->_children.end() ? nullptr : child->get();
        }
    }
    return object;
}

bool SceneObject::IsSelfOrChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsSelfOrChildOf(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    auto self = std::move(*from);
    siblings.erase(from);
    // The index counts places after the removal: of 4 siblings 3 remain, so it is clamped to 0..3,
    // and 3 means last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void SceneObject::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    InvalidateTransform();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    // The conjugate stands in for the inverse in SetRotation and InverseTransformPoint, which
    // holds only for unit quaternions.
    _localRotation = glm::normalize(rotation);
    InvalidateTransform();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    InvalidateTransform();
}

Quaternion SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

// Multiplies axis by axis and ignores rotations, so it leaves out the skew that a turned child
// gets under an unevenly scaled parent. LocalToWorld does contain that skew.
Vector3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

const Matrix4& SceneObject::LocalToWorld() const {
    if (_transformStale) {
        const glm::mat3 axes = glm::mat3_cast(_localRotation);
        // The columns are the rotated axes times their scales, then the position: scale applies
        // first, then rotation, then translation.
        const Matrix4 local(glm::vec4(axes[0] * _localScale.x, 0), glm::vec4(axes[1] * _localScale.y, 0),
                            glm::vec4(axes[2] * _localScale.z, 0), glm::vec4(_localPosition, 1));
        // Asking the parent refreshes its matrix too, so an up-to-date object never sits below a
        // stale one. InvalidateTransform relies on this when it stops early.
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _transformStale = false;
        ++_transformVersion;
    }
    return _localToWorld;
}

Vector3 SceneObject::TransformPoint(Vector3 local) const {
    return LocalToWorld() * glm::vec4(local, 1);
}

// Undoes each ancestor from the top down: subtract the position, turn back, divide by the scale.
// For a root at x = 10 with scale 2 and no rotation, world x = 16 gives (16 - 10) / 2 = 3.
Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

std::uint32_t SceneObject::TransformVersion() const {
    // The version rises on a rebuild, not in the setters, so a pending one must happen first or a
    // move would go unnoticed. Two moves with no read between them count as one.
    LocalToWorld();
    return _transformVersion;
}

void SceneObject::InvalidateTransform() {
    // Below a stale object everything is stale already.
    if (!std::exchange(_transformStale, true)) {
        for (const auto& child : _children) {
            child->InvalidateTransform();
        }
    }
}

Component& SceneObject::AddComponent(const Type& type) {
    if (IsDestroyed()) {
        throw std::logic_error(fmt::format("Cannot add a {} to the destroyed {}", type.Name(), _name));
    }
    const auto component = type.Create().As<Component>();
    // Owner and type must be set before the hooks below run, since these may call Owner() or look
    // up components.
    component->_owner = this;
    component->_type = &type;
    _components.push_back(component);
    if (_active) {
        World::RunStateHooks({component.get()});
    }
    return *component;
}

Component* SceneObject::GetComponent(const Type& type) const {
    const auto found = std::ranges::find_if(_components, [&](const auto& own) { return own->GetType().Is(type); });
    return found == _components.end() ? nullptr : found->get();
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} needs a {}", _name, NameOf(type)));
}

std::vector<Component*> SceneObject::AllComponents(bool includeInactive) const {
    std::vector<Component*> components;
    CollectComponents(includeInactive, components);
    return components;
}

// Lists parents before their children. The active test applies to the children alone, so the
// starting object's own components are listed even when it is inactive.
void SceneObject::CollectComponents(bool includeInactive, std::vector<Component*>& components) const {
    for (const auto& component : _components) {
        components.push_back(component.get());
    }
    for (const auto& child : _children) {
        if (includeInactive || child->_activeSelf) {
            child->CollectComponents(includeInactive, components);
        }
    }
}

std::shared_ptr<SceneObject> SceneObject::Clone() const {
    // Works in two passes: CloneTree first makes every object and component and records each
    // counterpart, then the fields are copied. A field can thus refer to anything in the tree,
    // even to something created later.
    CloneMap clones;
    auto clone = CloneTree(clones);
    for (const Component* source : AllComponents(true)) {
        source->GetType().CopyFields(dynamic_cast<void*>(clones.at(source)), dynamic_cast<const void*>(source), clones);
    }
    return clone;
}

std::shared_ptr<SceneObject> SceneObject::CloneTree(CloneMap& clones) const {
    auto clone = CreateDetached(_name);
    clone->_tag = _tag;
    clone->_layer = _layer;
    clone->_activeSelf = _activeSelf;
    clone->_localPosition = _localPosition;
    clone->_localRotation = _localRotation;
    clone->_localScale = _localScale;
    clones[this] = clone.get();
    for (const auto& component : _components) {
        // The clone is not in the scene yet, so adding a component runs no hooks before its fields
        // are copied.
        clones[component.get()] = &clone->AddComponent(component->GetType());
    }
    for (const auto& child : _children) {
        Attach(child->CloneTree(clones), clone.get());
    }
    return clone;
}

// Finds the list that owns this object, chosen by _parent and _isSceneRoot. Both must therefore be
// set before Attach adds to it, and still be intact when Detach takes from it.
std::vector<std::shared_ptr<SceneObject>>& SceneObject::Siblings() const {
    if (!_parent && !_isSceneRoot) {
        throw std::logic_error(_name + " is not in the scene");
    }
    return _parent ? _parent->_children : Shared<World>()._roots;
}

SceneObject& SceneObject::Attach(std::shared_ptr<SceneObject> object, SceneObject* parent) {
    if (parent && parent->IsDestroyed()) {
        throw std::invalid_argument(fmt::format("Cannot put {} under the destroyed {}", object->_name, parent->_name));
    }
    // The reference is taken here because the pointer is moved away below.
    SceneObject& attached = *object;
    attached._parent = parent;
    attached._isSceneRoot = !parent;
    // A cached matrix still reflects the former parent.
    attached.InvalidateTransform();
    attached.Siblings().push_back(std::move(object));
    return attached;
}

std::shared_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    // Moving the pointer out keeps the object alive once its entry is erased; the caller must hold
    // on to the result.
    auto self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    _isSceneRoot = false;
    // Only a root can be kept across scenes, so a move ends this even if the object later returns
    // to the top.
    _keptAcrossScenes = false;
    return self;
}

// Takes many objects out in two passes, marking them first, so that each sibling list is compacted
// once however many leave it. The result is grouped by list and in sibling order, not in the order
// of the argument.
std::vector<std::shared_ptr<SceneObject>> SceneObject::DetachAll(std::span<SceneObject* const> objects) {
    std::vector<std::vector<std::shared_ptr<SceneObject>>*> lists;
    for (SceneObject* object : objects) {
        // Skips nulls and objects in no list; the exchange also drops duplicates.
        if (object && (object->_parent || object->_isSceneRoot) && !std::exchange(object->_detaching, true)) {
            lists.push_back(&object->Siblings());
        }
    }
    // unique removes only adjacent repeats, so equal pointers must first be brought together.
    // Three children of one parent then leave a single list.
    std::ranges::sort(lists);
    const auto [end, last] = std::ranges::unique(lists);
    lists.erase(end, last);

    std::vector<std::shared_ptr<SceneObject>> detached;
    for (auto* siblings : lists) {
        std::erase_if(*siblings, [&detached](std::shared_ptr<SceneObject>& sibling) {
            if (!sibling->_detaching) {
                return false;
            }
            sibling->_detaching = false;
            sibling->_parent = nullptr;
            sibling->_isSceneRoot = false;
            sibling->_keptAcrossScenes = false;
            // Holding the object here also keeps its own child list alive, which may come up later
            // in the loop.
            detached.push_back(std::move(sibling));
            return true;
        });
    }
    return detached;
}

void SceneObject::RefreshActive() {
    // The whole subtree is settled before any hook runs, so hooks that change the tree cannot
    // disturb the walk.
    std::vector<Component*> affected;
    SpreadActive(affected);
    World::RunStateHooks(affected);
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    // A detached object has no parent and is no root, so it counts as inactive whatever its own
    // switch says.
    const bool active = _activeSelf && (_parent ? _parent->_active : _isSceneRoot);
    if (std::exchange(_active, active) == active) {
        // Everything below depends on this flag, so if it is unchanged the subtree needs no visit.
        return;
    }
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->SpreadActive(affected);
    }
}

void SceneObject::MarkTreeDestroyed() {
    MarkDestroyed();
    // Cleared directly, without collecting components, so no hooks run from here.
    _active = false;
    for (const auto& child : _children) {
        child->MarkTreeDestroyed();
    }
}

SceneObject& Instantiate(const SceneObject& source, SceneObject* parent) {
    SceneObject& copy = SceneObject::Attach(source.Clone(), parent);
    copy.RefreshActive();
    return copy;
}

SceneObject& Instantiate(const SceneObject& source, Vector3 position, Quaternion rotation, SceneObject* parent) {
    SceneObject& copy = SceneObject::Attach(source.Clone(), parent);
    // Position and rotation are in world space and are set before RefreshActive, so the creation
    // hooks already see the final placement.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    copy.RefreshActive();
    return copy;
}

}  // namespace Engine
