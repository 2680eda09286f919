#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Type.h"

namespace Zorvane::Internal {

/// Tells under which types an object of a run-time type is filed.
class ITypeTreeCache {
public:
    virtual ~ITypeTreeCache() = default;

    virtual const std::vector<const Engine::Type*>& GetTree(const Engine::Type& type) = 0;
};

/// A tree reads: `T` when inclusive, the classes from `T`'s child down to the type, then those of the listed
/// interfaces that the type implements, last first.
template <class T>
class TypeTreeCache final : public ITypeTreeCache {
public:
    TypeTreeCache(bool inclusive, std::vector<const Engine::Type*> interfaces)
        : _inclusive(inclusive), _interfaces(std::move(interfaces)) {}

    const std::vector<const Engine::Type*>& GetTree(const Engine::Type& type) override {
        const auto [tree, isNew] = _cache.try_emplace(&type);
        if (isNew) {
            tree->second = Compute(type);
        }
        return tree->second;
    }

private:
    std::vector<const Engine::Type*> Compute(const Engine::Type& type) const {
        std::vector<const Engine::Type*> tree;
        std::ranges::copy_if(_interfaces, std::back_inserter(tree), [&](auto* listed) { return type.Is(*listed); });
        const Engine::Type* step = &type;
        for (; step && step != &Engine::TypeOf<T>(); step = BaseClass(*step)) {
            tree.push_back(step);
        }
        if (step && _inclusive) {
            tree.push_back(step);
        }
        std::ranges::reverse(tree);
        return tree;
    }

    /// A description names the base class before the interfaces.
    static const Engine::Type* BaseClass(const Engine::Type& type) {
        return type.Bases().empty() ? nullptr : type.Bases().front().type;
    }

    bool _inclusive;
    std::vector<const Engine::Type*> _interfaces;
    std::unordered_map<const Engine::Type*, std::vector<const Engine::Type*>> _cache;
};

}  // namespace Zorvane::Internal
