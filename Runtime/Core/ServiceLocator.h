#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "Engine/Core/Ref.h"
#include "Engine/Core/System.h"
#include "Engine/Core/Type.h"

namespace Zorvane {

/// A registry of services. Each is filed under its own type and every base and interface that its `Describe` names;
/// a later registration takes over the names it shares with an earlier one.
class IServiceLocator {
public:
    enum class Hold {
        Owned,
        Borrowed,  ///< It counts as absent once it has been destroyed.
    };

    virtual ~IServiceLocator() = default;

    virtual void Provide(const Engine::Instance& service, Hold hold) = 0;

    /// Empty on a miss.
    virtual Engine::Instance TryResolve(const Engine::Type& type) const = 0;

    /// Registers a service, and keeps it for as long as the registry lives.
    template <class T>
    void Provide(const std::shared_ptr<T>& service) {
        Provide(service, Hold::Owned);
    }

    /// Registers a component or an asset, for as long as that lives.
    template <std::derived_from<Engine::Object> T>
    void Provide(T& object) {
        Provide(Engine::Ref<T>(object).Lock(), Hold::Borrowed);
    }

    template <class T>
    Engine::Ref<T> TryResolve() const {
        return TryResolve(Engine::TypeOf<T>()).template As<T>();
    }

    /// A miss is an error.
    Engine::Instance Resolve(const Engine::Type& type) const;

    template <class T>
    T& Resolve() const {
        return *Resolve(Engine::TypeOf<T>()).template As<T>();
    }

    /// Fills the members that `T` and its bases describe with `Inject` and this tag. `T` is the type that the caller
    /// names, not the run-time one. A member whose service is missing keeps what it held.
    template <class T>
    void ResolveInjection(T& value, std::string_view tag = {}) const {
        ResolveInjection(Engine::TypeOf<T>(), &value, tag);
    }

private:
    void ResolveInjection(const Engine::Type& type, void* value, std::string_view tag) const;
};

class ServiceLocator final : public IServiceLocator, public Engine::System {
public:
    /// The application's registry. Others can be made for a self-contained world.
    static IServiceLocator& Instance();

    using IServiceLocator::Provide;
    using IServiceLocator::TryResolve;
    void Provide(const Engine::Instance& service, Hold hold) override;
    Engine::Instance TryResolve(const Engine::Type& type) const override;

private:
    struct Entry {
        std::weak_ptr<void> service;
        const Engine::Type* type = nullptr;
        const Engine::Object* component = nullptr;  ///< Set when the service can be destroyed while its memory stays.
        std::shared_ptr<void> owned;
    };

    /// Services go while the engine can still answer their destructors.
    void OnQuit() override;

    std::unordered_map<const Engine::Type*, Entry> _services;
};

namespace Internal {

/// A private registry in front of another, which must outlive it.
class ExtendServiceLocator final : public IServiceLocator {
public:
    explicit ExtendServiceLocator(const IServiceLocator& fallback) : _fallbackServiceLocator(fallback) {}

    using IServiceLocator::Provide;
    using IServiceLocator::TryResolve;
    void Provide(const Engine::Instance& service, Hold hold) override;
    Engine::Instance TryResolve(const Engine::Type& type) const override;

private:
    const IServiceLocator& _fallbackServiceLocator;
    ServiceLocator _serviceLocator;
};

}  // namespace Internal

namespace ServiceLocatorExtensions {

std::shared_ptr<IServiceLocator> Extend(const IServiceLocator& serviceLocator);

}  // namespace ServiceLocatorExtensions
}  // namespace Zorvane
