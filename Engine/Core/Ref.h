#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "Engine/Core/Object.h"

namespace Engine {

namespace Detail {
[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType);
}

/// A weak reference: false once its target is destroyed, and throwing rather than dangling when used then.
/// `T` is an `Object`, an interface that one implements, or any class owned by a `shared_ptr` (a service).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _pointer(target), _object(AsObject(target)) {
        if (_object) {
            _life = _object->weak_from_this();
        } else if (target) {
            throw std::bad_weak_ptr();  // Nothing tells when it dies: make the reference from its shared_ptr.
        }
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& target) : _life(target), _pointer(target.get()), _object(AsObject(target.get())) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Lock()) {}

    /// The target, or null when there is none or it is destroyed.
    T* Get() const { return _life.expired() || (_object && _object->IsDestroyed()) ? nullptr : _pointer; }

    /// Keeps the target's memory, also after its destruction, for a late read such as a dialog's result.
    std::shared_ptr<T> Lock() const {
        auto life = _life.lock();
        return life ? std::shared_ptr<T>(life, _pointer) : nullptr;
    }

    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) {
            Detail::ThrowDeadRef(typeid(T*));
        }
        return target;
    }

    /// A reference whose target is destroyed equals null.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    static const Object* AsObject(U* target) {
        if constexpr (std::is_polymorphic_v<U>) {
            return dynamic_cast<const Object*>(target);
        } else {
            return nullptr;
        }
    }

    std::weak_ptr<const void> _life;
    T* _pointer = nullptr;
    const Object* _object = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace Engine
