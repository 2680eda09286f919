#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"

/// An object's transform, with setters that can say in the log who moved it. Angles are degrees.
class ITransformComponent {
public:
    virtual ~ITransformComponent() = default;

    virtual Engine::Vector3 Position() const = 0;
    virtual Engine::Vector3 LocalRotation() const = 0;
    virtual Engine::Vector3 LocalScale() const = 0;
    virtual void SetPosition(Engine::Vector3 position, std::string_view log = {}) = 0;
    virtual void SetLocalScale(Engine::Vector3 scale, std::string_view log = {}) = 0;
    virtual void SetRotation(Engine::Vector3 degrees, std::string_view log = {}) = 0;
    virtual void SetEulerAngles(Engine::Vector3 degrees, std::string_view log = {}) = 0;
    virtual void SetParent(Engine::SceneObject* parent, std::string_view log = {}) = 0;
};

/// Place one with `_showDebug` on an object that moves when it should not.
class TransformComponent final : public Engine::Component, public ITransformComponent {
public:
    static void Describe(Engine::TypeBuilder<TransformComponent>& type);

    /// The object's own, which is added when it has none.
    static ITransformComponent& Of(Engine::SceneObject& object) {
        return object.GetOrAddComponent<TransformComponent>();
    }

    Engine::Vector3 Position() const override { return Owner().Position(); }
    Engine::Vector3 LocalRotation() const override { return Owner().LocalEulerAngles(); }
    Engine::Vector3 LocalScale() const override { return Owner().LocalScale(); }
    void SetPosition(Engine::Vector3 position, std::string_view log) override { Traced(log).SetPosition(position); }
    void SetLocalScale(Engine::Vector3 scale, std::string_view log) override { Traced(log).SetLocalScale(scale); }
    void SetRotation(Engine::Vector3 degrees, std::string_view log) override { SetEulerAngles(degrees, log); }
    void SetEulerAngles(Engine::Vector3 degrees, std::string_view log) override { Traced(log).SetEulerAngles(degrees); }
    void SetParent(Engine::SceneObject* parent, std::string_view log) override { Traced(log).SetParent(parent); }

private:
    Engine::SceneObject& Traced(std::string_view log) const;

    bool _showDebug = false;
};
