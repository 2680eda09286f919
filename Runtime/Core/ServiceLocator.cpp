/*
 * Files services by the address of their type descriptor and looks them up again for callers and
 * for member injection. One service has an entry under each name that its type visit reports, and
 * a lookup treats an entry whose service is gone as a miss. The extended registry asks its own
 * entries first and then the fallback.
 */
#include "Runtime/Core/ServiceLocator.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Zorvane {

using Engine::Type;

Engine::Instance IServiceLocator::Resolve(const Type& type) const {
    Engine::Instance service = TryResolve(type);
    if (!service) {
        throw std::logic_error("Cannot find the requested service: " + type.FullName());
    }
    return service;
}

void IServiceLocator::ResolveInjection(const Type& type, void* value, std::string_view tag) const {
    std::vector<std::pair<void*, const Type::Injection*>> members;
    // Members are gathered first and filled afterwards, so a member described twice throws before
    // anything is assigned.
    type.Visit(value, [&](const Type& declaring, void* self) {
        for (const Type::Injection& injection : declaring.Injections()) {
            void* member = injection.member.In(self);
            if (std::ranges::any_of(members, [&](const auto& seen) { return seen.first == member; })) {
                throw std::logic_error("Multiple inject attributes");
            }
            // An injection declared by a base counts only if it is marked as inherited.
            if (injection.inherited || &declaring == &type) {
                members.emplace_back(member, &injection);
            }
        }
    });
    for (const auto& [member, injection] : members) {
        if (const Engine::Instance service = TryResolve(injection->serviceType()); service && injection->tag == tag) {
            injection->assign(member, service);
        }
    }
}

IServiceLocator& ServiceLocator::Instance() {
    return Engine::Shared<ServiceLocator>();
}

void ServiceLocator::Provide(const Engine::Instance& service, Hold hold) {
    if (!service) {
        throw std::invalid_argument("Cannot provide a null service");
    }
    const Type& type = service.GetType();
    const auto component = service.TryAs(Engine::TypeOf<Engine::Component>());
    // The weak pointer serves lookups; the strong one is set only for owned services and keeps
    // them alive.
    const Entry entry{service.Pointer(), &type, static_cast<const Engine::Component*>(component.get()),
                      hold == Hold::Owned ? service.Pointer() : nullptr};
    // Overwrites name by name, so an earlier service stays reachable under names that the new one
    // lacks.
    type.Visit(service.Pointer().get(), [&](const Type& name, void*) { _services[&name] = entry; });
}

Engine::Instance ServiceLocator::TryResolve(const Type& type) const {
    const auto found = _services.find(&type);
    if (found == _services.end()) {
        return {};
    }
    const Entry& entry = found->second;
    auto service = entry.service.lock();
    // For a component the lock can succeed even after its destruction, so that is asked
    // separately.
    if (!service || (entry.component && entry.component->IsDestroyed())) {
        return {};
    }
    // Carries the type it was registered with, not the name asked for.
    return {std::move(service), *entry.type};
}

void ServiceLocator::OnQuit() {
    // The map is emptied before the services are released at the end of this scope, so a
    // destructor that looks one up gets a miss instead of a half-cleared map.
    const auto services = std::exchange(_services, {});
}

void Internal::ExtendServiceLocator::Provide(const Engine::Instance& service, Hold hold) {
    _serviceLocator.Provide(service, hold);
}

Engine::Instance Internal::ExtendServiceLocator::TryResolve(const Type& type) const {
    Engine::Instance service = _serviceLocator.TryResolve(type);
    // Registrations go only to the private registry, so the fallback is never changed from here.
    return service ? service : _fallbackServiceLocator.TryResolve(type);
}

std::shared_ptr<IServiceLocator> ServiceLocatorExtensions::Extend(const IServiceLocator& serviceLocator) {
    return std::make_shared<Internal::ExtendServiceLocator>(serviceLocator);
}

}  // namespace Zorvane
