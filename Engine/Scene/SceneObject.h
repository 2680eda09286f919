#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Cast.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Type.h"

namespace Engine {

class CloneMap;
class Component;

/// A named node of the scene: a transform, components in order, and children in order.
///
/// The scene owns it. A pointer to it or to a component is good until the end of the frame; keep a `Ref` for longer.
class SceneObject final : public Object {
public:
    static constexpr int LayerCount = 32;

    /// A new, active, empty object under `parent`, or at the top of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// The root of a tree outside the scene, whose components get no hooks: a template.
    static std::shared_ptr<SceneObject> CreateDetached(std::string name);

    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// Its own switch; and whether it is in the scene with that switch on in it and all its ancestors.
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActive() const { return _active; }

    /// Creation, enable and disable hooks run inside this call.
    void SetActive(bool active);

    /// Destroys the object and its children at the end of the frame.
    void Destroy();

    /// Lets this object, which must have no parent, outlive scene loads.
    void KeepAcrossScenes();

    // Hierarchy

    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);

    /// A copy, so that the hierarchy may change while it is walked.
    std::vector<SceneObject*> Children() const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const;

    /// The object at a path such as "Panel/Title" or "../Sibling", or null.
    SceneObject* Find(std::string_view path);
    bool IsSelfOrChildOf(const SceneObject& ancestor) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);  ///< An index past the end means last.

    // Transform. Angles are degrees, read back in 0..360.

    const Vector3& LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    const Vector3& LocalScale() const { return _localScale; }
    Vector3 LocalEulerAngles() const { return Math::ToEuler(_localRotation); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Math::FromEuler(degrees)); }

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Math::ToEuler(Rotation()); }
    /// The product of the scales up the hierarchy; only an approximation below a parent that is both turned and
    /// squashed.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Math::FromEuler(degrees)); }

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    /// An axis whose scale is 0 answers 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Differs from its last reading whenever the world placement may have changed since.
    std::uint32_t TransformVersion() const;

    // Components. `T` may be a class, a base class or an interface.

    /// In an active object, the component's creation and enable hooks run inside this call.
    Component& AddComponent(const Type& type);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }

    /// The first that is a `T`, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = Match<T>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    Component* GetComponent(const Type& type) const;

    /// The same, but its absence is an error.
    template <class T>
    T& RequireComponent() const {
        T* component = GetComponent<T>();
        if (!component) {
            ThrowMissing(typeid(T));
        }
        return *component;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        return Matching<T>(_components);
    }

    /// In this object and below it, parents first. Children that are switched off count only when asked for.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return Matching<T>(AllComponents(includeInactive));
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        const auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    /// In this object or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* component = GetComponent<T>();
        return component || !_parent ? component : _parent->GetComponentInParent<T>();
    }

private:
    friend class World;
    friend SceneObject& Instantiate(const SceneObject& source, SceneObject* parent);
    friend SceneObject& Instantiate(const SceneObject& source, Vector3 position, Quaternion rotation,
                                    SceneObject* parent);

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    template <class T, class C>
    static T* Match(C* component) {
        return Cast<T>(component);
    }

    template <class T, class Components>
    static std::vector<T*> Matching(const Components& components) {
        std::vector<T*> matches;
        for (const auto& component : components) {
            if (T* match = Match<T>(&*component)) {
                matches.push_back(match);
            }
        }
        return matches;
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<Component*> AllComponents(bool includeInactive) const;
    void CollectComponents(bool includeInactive, std::vector<Component*>& components) const;

    /// A copy outside the scene, with its references to the source's tree pointing into its own.
    std::shared_ptr<SceneObject> Clone() const;
    std::shared_ptr<SceneObject> CloneTree(CloneMap& clones) const;

    std::vector<std::shared_ptr<SceneObject>>& Siblings() const;
    /// These two move ownership and run no hooks.
    static SceneObject& Attach(std::shared_ptr<SceneObject> object, SceneObject* parent);
    std::shared_ptr<SceneObject> Detach();
    /// The same for many at once, each sibling list walked once however many of it go. Null and detached ones are
    /// passed over.
    static std::vector<std::shared_ptr<SceneObject>> DetachAll(std::span<SceneObject* const> objects);

    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void MarkTreeDestroyed();
    void InvalidateTransform();

    std::string _name;
    std::string _tag;
    int _layer = 0;  ///< Below `LayerCount`; a camera shows it where its culling mask has this bit.
    bool _activeSelf = true;
    bool _active = false;
    bool _isSceneRoot = false;
    bool _keptAcrossScenes = false;
    bool _detaching = false;
    mutable bool _transformStale = true;
    mutable std::uint32_t _transformVersion = 0;  ///< Goes up each time its transform changes.

    SceneObject* _parent = nullptr;
    std::vector<std::shared_ptr<SceneObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;

    Vector3 _localPosition{0};  ///< The parent's units.
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1};  ///< A factor on each axis.
    mutable Matrix4 _localToWorld{1};
};

/// Copies a template, or an object of the scene, under `parent` or to the top of the scene. The copy has the source's
/// name, local placement and described fields; its creation and enable hooks run inside this call.
SceneObject& Instantiate(const SceneObject& source, SceneObject* parent = nullptr);

/// The same, at a world placement.
SceneObject& Instantiate(const SceneObject& source, Vector3 position, Quaternion rotation,
                         SceneObject* parent = nullptr);

inline constexpr Quaternion NoRotation{1, 0, 0, 0};

}  // namespace Engine
