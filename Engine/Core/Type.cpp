/*
 * Builds the descriptions of C++ types and answers questions about them at run time: lookup by
 * name, casts, creation, field copying and validation. A Type records itself in a process-wide
 * registry on construction, which makes it findable by type_info; only Publish files it under
 * names as well. Casts, visits and copies recurse through the described bases and move the object
 * pointer with each base's upcast, so the pointer passed in must really address an object of the
 * type it is called on.
 */
#include "Engine/Core/Type.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

/// Descriptions never change, so unlike everything else they belong to the process and not to an `Application`.
struct Registry {
    std::unordered_map<std::type_index, const Type*> described;
    std::map<std::string, std::vector<const Type*>, std::less<>> published;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

std::string NameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

const Type& Instance::GetType() const {
    if (!_type) {
        throw std::logic_error("An empty instance has no type");
    }
    return *_type;
}

std::shared_ptr<void> Instance::TryAs(const Type& base) const {
    void* cast = _pointer ? _type->Cast(_pointer.get(), base) : nullptr;
    // The aliasing constructor keeps the whole object alive through the original owner, while the
    // stored address may differ, as that of a second base does.
    return cast ? std::shared_ptr<void>(_pointer, cast) : nullptr;
}

std::shared_ptr<void> Instance::As(const Type& base) const {
    auto cast = TryAs(base);
    // An empty instance yields null without an error; only a real object of the wrong type throws.
    if (!cast && _pointer) {
        throw std::invalid_argument(fmt::format("Cannot cast {} to {}", _type->FullName(), base.FullName()));
    }
    return cast;
}

Type::Type(const std::type_info& type, Creator create, void (*describe)(Type&))
    : _fullName(NameOf(type)), _create(create) {
    // Base calls made in here run TypeOf for the bases, so those are in the registry before this
    // type is.
    describe(*this);
    TheRegistry().described[type] = this;
}

void Type::Publish(const Type& type) {
    const auto file = [&type](std::string_view name) {
        auto& types = TheRegistry().published[std::string(name)];
        if (std::ranges::find(types, &type) == types.end()) {
            types.push_back(&type);
        }
    };
    std::string_view name = type._fullName;
    file(name);
    // "Engine.UI.Card" is filed as itself, "UI.Card" and "Card". Stopping at Name keeps dots
    // inside template arguments from being cut.
    while (name != type.Name()) {
        name.remove_prefix(name.find('.') + 1);
        file(name);
    }
    if (!type._tag.empty()) {
        file(type._tag);
    }
}

const Type* Type::Find(std::string_view name) {
    const auto found = TheRegistry().published.find(name);
    if (found == TheRegistry().published.end()) {
        return nullptr;
    }
    const auto& types = found->second;
    // A full match wins over longer names with the same ending: "Card" finds a type called just
    // that even beside "Game.Card".
    if (const auto exact = std::ranges::find(types, name, &Type::_fullName); exact != types.end()) {
        return *exact;
    }
    if (types.size() > 1) {
        throw std::invalid_argument(
            fmt::format("\"{}\" could mean {} or {}", name, types[0]->_fullName, types[1]->_fullName));
    }
    return types.front();
}

std::span<const Type* const> Type::FindAll(std::string_view name) {
    const auto found = TheRegistry().published.find(name);
    if (found == TheRegistry().published.end()) {
        return {};
    }
    return found->second;
}

const Type* Type::Find(const std::type_info& type) {
    const auto found = TheRegistry().described.find(type);
    return found == TheRegistry().described.end() ? nullptr : found->second;
}

std::string_view Type::Name() const {
    // Searching back from the first '<' gives "Box<Engine.Card>" for "Engine.Box<Engine.Card>".
    // Without a dot, npos + 1 wraps to 0 and the whole name is kept.
    return std::string_view(_fullName).substr(_fullName.rfind('.', _fullName.find('<')) + 1);
}

bool Type::Is(const Type& base) const {
    return this == &base || std::ranges::any_of(_bases, [&](const Base& own) { return own.type->Is(base); });
}

void* Type::Cast(void* object, const Type& base) const {
    if (this == &base) {
        return object;
    }
    for (const Base& own : _bases) {
        if (void* cast = own.type->Cast(own.upcast(object), base)) {
            return cast;
        }
    }
    return nullptr;
}

void Type::Visit(void* object, const std::function<void(const Type&, void*)>& visitor) const {
    // A base reached along two paths is visited once for each.
    for (const Base& base : _bases) {
        base.type->Visit(base.upcast(object), visitor);
    }
    visitor(*this, object);
}

Instance Type::Create() const {
    if (!_create) {
        throw std::invalid_argument(_fullName + " cannot be created: it is abstract or needs arguments");
    }
    return {_create(), *this};
}

void Type::CopyFields(void* to, const void* from, const CloneMap& clones) const {
    // Upcasts take a mutable pointer; the source still reaches copy as const.
    void* source = const_cast<void*>(from);
    for (const Base& base : _bases) {
        base.type->CopyFields(base.upcast(to), base.upcast(source), clones);
    }
    for (const Field& field : _fields) {
        field.copy(field.member.In(to), field.member.In(source), clones);
    }
}

void Type::Validate(void* object) const {
    Visit(object, [](const Type& type, void* self) {
        if (type._validate) {
            type._validate(self);
        }
    });
}

}  // namespace Engine
