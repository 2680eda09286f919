#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

class CloneMap;
class JsonReader;
class JsonWriter;
class Type;
template <class T>
class TypeBuilder;
template <class T>
struct ErasedCodec;

template <class T>
const Type& TypeOf();

/// A C++ type's qualified name with dots: "Zorvane.IAudioManager".
std::string NameOf(const std::type_info& type);

/// An object of any type together with that type's description. Shares ownership of the object.
class Instance {
public:
    Instance() = default;
    Instance(std::shared_ptr<void> pointer, const Type& type) : _pointer(std::move(pointer)), _type(&type) {}

    /// Described as its run-time type when that type is known, else as `T`.
    template <class T>
    Instance(const std::shared_ptr<T>& value);

    explicit operator bool() const { return _pointer != nullptr; }
    const Type& GetType() const;
    const std::shared_ptr<void>& Pointer() const { return _pointer; }

    /// The object as one of its described bases; null when it has no such base.
    std::shared_ptr<void> TryAs(const Type& base) const;

    /// The same, but an object that is no `T` is an error.
    template <class T>
    std::shared_ptr<T> As() const {
        return std::static_pointer_cast<T>(As(TypeOf<T>()));
    }
    std::shared_ptr<void> As(const Type& base) const;

private:
    std::shared_ptr<void> _pointer;
    const Type* _type = nullptr;
};

/// What a type has said about itself in its `Describe`. There is one for each type, so addresses can be compared.
class Type {
public:
    /// Finds a member in an object of the type that declared it.
    struct Member {
        void* (*locate)(void* object, const Member& member);
        std::ptrdiff_t memberPointer;  ///< The bits of the pointer to member.

        void* In(void* object) const { return locate(object, *this); }
    };

    struct Base {
        const Type* type;
        void* (*upcast)(void* object);
    };

    struct Field {
        std::string name;
        Member member;
        void (*read)(void* value, const JsonReader& reader);
        void (*write)(const void* value, JsonWriter writer);
        void (*copy)(void* to, const void* from, const CloneMap& clones);
    };

    struct Injection {
        std::string tag;
        bool inherited;
        Member member;
        const Type& (*serviceType)();
        void (*assign)(void* ref, const Instance& service);
    };

    struct Action {
        std::string name;
        std::function<void(void* object)> invoke;
    };

    /// Lets content files name these types. Each folder has one function that calls this for its own.
    template <class... T>
    static void Register() {
        (Publish(TypeOf<T>()), ...);
    }

    /// The registered type with that full name, or with that ending of it ("Card", "GameCard.Card"), or with that
    /// tag. Null when there is none; a name that several types answer to is an error.
    static const Type* Find(std::string_view name);

    /// Every registered type that answers to that name, as `Find` would read it; empty when there is none.
    static std::span<const Type* const> FindAll(std::string_view name);

    /// The description of a run-time type; null for one that was never described or registered.
    static const Type* Find(const std::type_info& type);

    const std::string& FullName() const { return _fullName; }
    std::string_view Name() const;

    /// The "$type" text under which JSON from outside may ask for this type; empty when it may not.
    const std::string& Tag() const { return _tag; }

    /// Only what this type declared; `Visit` reaches the bases' too.
    const std::vector<Base>& Bases() const { return _bases; }
    const std::vector<Field>& Fields() const { return _fields; }
    const std::vector<Injection>& Injections() const { return _injections; }
    const std::vector<Action>& Actions() const { return _actions; }

    /// Whether this is `base` or derives from it.
    bool Is(const Type& base) const;

    /// `object`, which is of this type, as `base`; null when it is not one.
    void* Cast(void* object, const Type& base) const;

    /// Calls `visitor(type, object as that type)` for every base, farthest first, and then for this type.
    void Visit(void* object, const std::function<void(const Type&, void*)>& visitor) const;

    bool CanCreate() const { return _create != nullptr; }
    Instance Create() const;

    /// Copies every field, pointing references to cloned objects at their clones.
    void CopyFields(void* to, const void* from, const CloneMap& clones) const;

    /// Runs the type's `Validate` check, if it has one.
    void Validate(void* object) const;

private:
    template <class T>
    friend class TypeBuilder;
    template <class T>
    friend const Type& TypeOf();

    using Creator = std::shared_ptr<void> (*)();

    Type(const std::type_info& type, Creator create, void (*describe)(Type&));
    static void Publish(const Type& type);

    std::string _fullName;
    std::string _tag;
    Creator _create;
    std::function<void(void*)> _validate;
    std::vector<Base> _bases;
    std::vector<Field> _fields;
    std::vector<Injection> _injections;
    std::vector<Action> _actions;
};

/// What a type's `static void Describe(TypeBuilder<T>&)` speaks to. A class that adds nothing to its base's
/// description may leave `Describe` out; so may an interface without described bases.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : _type(type) {}

    /// The base class and the interfaces by which the type can be asked for.
    template <class... B>
    TypeBuilder& Base() {
        (_type._bases.push_back({&TypeOf<B>(), &Upcast<B>}), ...);
        return *this;
    }

    /// A member that JSON may set and that cloning copies. Engine/Content/Codec.h lists the types it can have.
    template <class M, class Owner>
    TypeBuilder& Field(std::string_view name, M Owner::* member) {
        _type._fields.push_back({std::string(name), Locate<M>(member), &ErasedCodec<M>::Read, &ErasedCodec<M>::Write,
                                 &ErasedCodec<M>::Copy});
        return *this;
    }

    /// A member that the service locator fills, also in derived types.
    template <class Service, class Owner>
    TypeBuilder& Inject(Ref<Service> Owner::* member, std::string_view tag = {}) {
        _type._injections.push_back(
            {std::string(tag), true, Locate<Ref<Service>>(member), &TypeOf<Service>, &Assign<Service>});
        return *this;
    }

    /// The same, but filled only when the injection is asked for as this very type.
    template <class Service, class Owner>
    TypeBuilder& InjectPrivate(Ref<Service> Owner::* member, std::string_view tag = {}) {
        Inject(member, tag)._type._injections.back().inherited = false;
        return *this;
    }

    /// A method without arguments that a template may wire to a `Handler`, such as a button's click.
    template <class Method>
    TypeBuilder& Action(std::string_view name, Method method) {
        _type._actions.push_back({std::string(name), [method](void* object) { (static_cast<T*>(object)->*method)(); }});
        return *this;
    }

    /// Allows JSON from outside the game to ask for this type by this "$type" text.
    TypeBuilder& Tag(std::string_view tag) {
        _type._tag = tag;
        return *this;
    }

    /// A method that throws when the fields just read do not make sense together.
    template <class Method>
    TypeBuilder& Validate(Method method) {
        _type._validate = [method](void* object) { (static_cast<T*>(object)->*method)(); };
        return *this;
    }

private:
    template <class B>
    static void* Upcast(void* object) {
        return static_cast<B*>(static_cast<T*>(object));
    }

    template <class M>
    static Type::Member Locate(M T::* member) {
        return {[](void* object, const Type::Member& self) -> void* {
                    return &(static_cast<T*>(object)->*__builtin_bit_cast(M T::*, self.memberPointer));
                },
                __builtin_bit_cast(std::ptrdiff_t, member)};
    }

    template <class Service>
    static void Assign(void* ref, const Instance& service) {
        *static_cast<Ref<Service>*>(ref) = service.As<Service>();
    }

    Type& _type;
};

template <class T>
concept Described = requires { &T::Describe; };

namespace Detail {

template <class T, class Describer>
void DescribeWith(TypeBuilder<T>& builder, void (*describe)(TypeBuilder<Describer>&)) {
    if constexpr (std::same_as<T, Describer>) {
        describe(builder);
    } else {
        builder.template Base<Describer>();  // The description is inherited.
    }
}

template <class T>
void Describe(Type& type) {
    if constexpr (Described<T>) {
        TypeBuilder<T> builder(type);
        DescribeWith(builder, &T::Describe);
    }
}

template <class T>
std::shared_ptr<void> Create() {
    return std::shared_ptr<T>(new T());
}

}  // namespace Detail

template <class T>
const Type& TypeOf() {
    if constexpr (std::is_const_v<T>) {
        return TypeOf<std::remove_const_t<T>>();
    } else if constexpr (std::is_default_constructible_v<T>) {
        static const Type type(typeid(T), &Detail::Create<T>, &Detail::Describe<T>);
        return type;
    } else {
        static const Type type(typeid(T), nullptr, &Detail::Describe<T>);
        return type;
    }
}

template <class T>
Instance::Instance(const std::shared_ptr<T>& value) : _type(&TypeOf<T>()) {
    auto* pointer = const_cast<std::remove_const_t<T>*>(value.get());
    _pointer = {value, pointer};
    if constexpr (std::is_polymorphic_v<T>) {
        const Type* actual = pointer ? Type::Find(typeid(*pointer)) : nullptr;
        if (actual && (actual->Is(*_type) || !actual->Bases().empty())) {
            _pointer = {value, dynamic_cast<void*>(pointer)};
            _type = actual;
        }
    }
}

}  // namespace Engine
