#pragma once

#include <functional>
#include <memory>

#include "Engine/Scene/Component.h"

namespace Zorvane {

/// Makes the instances that a pool lacks.
template <class T>
class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;

    virtual T& Create(const Engine::Type& type) = 0;
};

/// Hears of each instance after it has been given back to a pool.
template <class T>
class IObjectDestroyer {
public:
    virtual ~IObjectDestroyer() = default;

    virtual void Destroy(T& instance) = 0;
};

/// An instance on loan from a pool.
template <class T>
struct Pooled {
    /// The same loan as another type. An instance that is no `U` is given back, and an error.
    template <class U>
    Pooled<U> As() const {
        U* cast = dynamic_cast<U*>(&*instance);
        if (!cast) {
            destroyer();
            throw std::invalid_argument("The pooled object is no " + Engine::NameOf(typeid(U)));
        }
        return {cast, destroyer};
    }

    Engine::Ref<T> instance;
    std::function<void()> destroyer;  ///< Gives it back. Only the first call counts.
};

/// Lends out active instances by type. It never refuses and never shrinks.
template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    virtual Pooled<T> Create(const Engine::Type& type) = 0;
};

using IComponentFactory = IObjectFactory<Engine::Component>;
using IComponentDestroyer = IObjectDestroyer<Engine::Component>;

/// For pools whose objects need nothing but being switched off.
class NullComponentDestroyer final : public IComponentDestroyer {
public:
    void Destroy(Engine::Component&) override {}
};

namespace Internal {

/// The pool of one fixed type.
template <class T>
class IStaticObjectPool {
public:
    virtual ~IStaticObjectPool() = default;

    virtual Pooled<T> Create() = 0;
};

using IComponentPool = IObjectPool<Engine::Component>;
using IStaticComponentPool = IStaticObjectPool<Engine::Component>;

}  // namespace Internal
}  // namespace Zorvane
