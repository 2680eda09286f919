#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "Assets/Scripts/Level/Entities/BaseEntity.h"

namespace GamePlay::Activity {
class ChangeSpritePlus;
}

class IContainerEntityManager {
public:
    virtual ~IContainerEntityManager() = default;

    /// Whether no container has taken that type yet.
    virtual bool CheckTypeValid(std::string_view type) const = 0;
    virtual void AddType(std::string_view type) = 0;
};

/// Keeps two containers from taking the same type. A level with containers must carry one.
class ContainerEntityManager final : public Engine::Component, public IContainerEntityManager {
public:
    static void Describe(Engine::TypeBuilder<ContainerEntityManager>& type);

    bool CheckTypeValid(std::string_view type) const override { return !_takenTypes.contains(type); }
    void AddType(std::string_view type) override { _takenTypes.emplace(type); }

private:
    void OnCreated() override;

    std::set<std::string, std::less<>> _takenTypes;
};

/// A hole for several pieces of one type, which dies when it is full. A sprite switcher on its object is its lid:
/// pieces go in only while that is open, and it dies only once that is shut.
class ContainerEntity final : public BaseEntity {
public:
    static void Describe(Engine::TypeBuilder<ContainerEntity>& type);

    bool AfterKill(std::string_view typeAssassin) override;
    bool Kill() override;
    void OnReleased() override;

private:
    void OnFirstFrame() override;
    bool IsFull() const { return _itemCount >= _maxItemInContainer; }
    GamePlay::Activity::ChangeSpritePlus* Lid() const;

    int _maxItemInContainer = 0;  ///< Pieces.
    bool _fixType = false;        ///< When off, it takes the type of its first piece.
    bool _checkChangeSpriteCompleted = true;
    int _indexChangeSpritePlus = 0;  ///< The switcher's count of changes that means shut: 0 or 1.
    bool _changeSpriteDefaultWhenKilled = true;
    bool _turnOffColliderWhenKill = true;

    int _itemCount = 0;  ///< Pieces.
    Engine::Ref<IContainerEntityManager> _manager;
};
