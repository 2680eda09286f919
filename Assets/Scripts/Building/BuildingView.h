#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Runtime/Core/ObserverManager.h"
#include "Runtime/Core/ServiceLocator.h"

namespace Zorvane {
class EntityFactory;
class IAudioManager;
class IEntityManager;
}  // namespace Zorvane

namespace App {

class IBuildingConfig;
class IBuildingManager;

struct BuildingViewObserver {
    /// Once for each loaded building.
    std::function<void()> OnBuildingCompleted;
    std::function<void(int hammers)> OnFilled;
};

/// The private entity world in which a building stands, and the hammers that can still be spent on it.
class BuildingView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BuildingView>& type);

    /// Asking before a building has been loaded is an error.
    IBuildingManager& BuildingManager() const;
    Zorvane::IObserverManager<BuildingViewObserver>& ObserverManager() { return _observerManager; }
    /// A hammer leaves this count as soon as it is placed, and the store only later.
    int Hammer() const { return _hammer; }
    void UpdateHammer(int added);

    void ProcessUpdate(float delta);

    void LoadBuilding(const IBuildingConfig& config);
    void InitBuilding(int hasHammer, int usedHammer);
    void DestroyLevel();

    /// Throws one hammer and calls `feedback`, if there is a hammer left and a part that needs it.
    void UseHammer(Engine::Vector2 fromPos, const std::function<void()>& feedback);
    /// Completes when the hammers that are now in the air have done their work.
    Engine::Task<> WaitForHammers() const { return Engine::WhenAll(_throws); }
    void PlayBuildingCompleteEffect();

private:
    void OnCreated() override;
    void OnDestroyed() override { _handle.Dispose(); }
    void OnFilled(int hammers);
    void OnCompleted();

    std::shared_ptr<Zorvane::EntityFactory> _entityFactory;
    Engine::Ref<Engine::SceneObject> _renderLayer;

    Engine::Ref<Zorvane::IAudioManager> _audioManager;

    Zorvane::ServiceLocator _serviceLocator;
    Engine::Ref<Zorvane::IEntityManager> _entityManager;
    Engine::Ref<IBuildingManager> _buildingManager;
    Zorvane::ObserverHandle _handle;
    Zorvane::ObserverManager<BuildingViewObserver> _observerManager;
    std::vector<Engine::Task<>> _throws;
    int _hammer = 0;  ///< Hammers that the player has to use.
    bool _isCompleted = false;
};

}  // namespace App
