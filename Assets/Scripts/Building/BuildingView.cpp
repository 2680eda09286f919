/*
 * Keeps one building in an entity world of its own and spends hammers on it. OnCreated makes that
 * world and puts it into the private service locator, from which LoadBuilding later takes the
 * building's manager. InitBuilding then sets the counts, ProcessUpdate advances the world and
 * UseHammer throws. The manager reports fills and completion back to the view, which passes them
 * on to its own observers.
 */
#include "Assets/Scripts/Building/BuildingView.h"

#include <utility>

#include "Assets/Scripts/Building/BuildingConfig.h"
#include "Assets/Scripts/Building/BuildingEffects.h"
#include "Assets/Scripts/Building/BuildingManager.h"
#include "Assets/Scripts/Services/Audio.h"
#include "Runtime/Manager/Audio/IAudioManager.h"
#include "Runtime/Manager/Entity/Activity/UpdateActivity.h"
#include "Runtime/Manager/Entity/EntityFactory.h"
#include "Runtime/Manager/Entity/EntityManager.h"
#include "Runtime/Manager/Pool/ComponentFactories.h"

using namespace Engine;
using namespace Zorvane;

namespace App {
namespace {

constexpr float MaxTimeStep = 1.0f / 60;
constexpr float MinTimeStep = 0.001f;

}  // namespace

void BuildingView::Describe(TypeBuilder<BuildingView>& type) {
    type.Base<Component>()
        .Field("_entityFactory", &BuildingView::_entityFactory)
        .Field("_renderLayer", &BuildingView::_renderLayer)
        .Inject(&BuildingView::_audioManager);
}

void BuildingView::OnCreated() {
    ServiceLocator::Instance().ResolveInjection(*this);
    const auto pool = std::make_shared<PoolManager>(FactoryExtensions::AddView(_entityFactory, *_renderLayer));
    const auto world = std::make_shared<EntityManager>(_serviceLocator, pool, MaxTimeStep, MinTimeStep);
    world->AddActivity(std::make_shared<UpdateActivity>(*world));
    // LoadBuilding hands this same locator to the config, so the world is already in it when a
    // building is built.
    _serviceLocator.Provide(world);
    _entityManager = world;
}

IBuildingManager& BuildingView::BuildingManager() const {
    return *_buildingManager;
}

// The sum is formed as a double, which holds each 32-bit int exactly, so the addition itself
// cannot overflow. With 3 hammers, adding -1 leaves 2.
void BuildingView::UpdateHammer(int added) {
    _hammer = Math::TruncateToInt(static_cast<double>(_hammer) + added);
}

void BuildingView::ProcessUpdate(float delta) {
    _entityManager->ProcessUpdate(delta);
}

void BuildingView::LoadBuilding(const IBuildingConfig& config) {
    DestroyLevel();
    config.Build(_serviceLocator);
    _buildingManager = _serviceLocator.TryResolve<IBuildingManager>();
    // Reset before the view starts to listen, so that a completion reported from then on counts
    // for the new building.
    _isCompleted = false;
    _handle.AddObserver(*_buildingManager, {.OnCompleted = [this] { OnCompleted(); },
                                            .OnFilled = [this](int hammers) { OnFilled(hammers); }});
}

void BuildingView::InitBuilding(int hasHammer, int usedHammer) {
    // Comes before the count is set, so a fill that is reported meanwhile cannot lower the new
    // count.
    _buildingManager->Init(usedHammer);
    _hammer = hasHammer;
}

void BuildingView::DestroyLevel() {
    // Stops listening before the kills, so that nothing the manager reports while its entities go
    // reaches this view.
    _handle.Dispose();
    _buildingManager = nullptr;
    const auto entities = _entityManager->Entities();
    for (auto entity = entities.rbegin(); entity != entities.rend(); ++entity) {
        (*entity)->Kill();
    }
}

void BuildingView::UseHammer(Vector2 fromPos, const std::function<void()>& feedback) {
    if (_hammer <= 0 || _buildingManager->IsCompleted()) {
        return;
    }
    // Drops finished throws, or the list that WaitForHammers waits on would grow with each hammer.
    // The count itself is lowered in OnFilled, not here.
    std::erase_if(_throws, [](const Task<>& task) { return task.IsCompleted(); });
    _throws.push_back(_buildingManager->Fill(1, true, fromPos));
    feedback();
}

void BuildingView::PlayBuildingCompleteEffect() {
    AudioManagerExtensions::PlaySound(*_audioManager, Audio::LevelComplete);
    auto& effect = EntityManagerExtensions::CreateEntity<BuildingCompleteEffect>(*_entityManager);
    effect.Owner().SetPosition(Vector3(0));
    effect.Play();
}

void BuildingView::OnFilled(int hammers) {
    // Lowered before the observers are told, so one that reads Hammer() sees the new count: after
    // a fill of 1, 5 has become 4.
    _hammer -= hammers;
    _observerManager.Notify(&BuildingViewObserver::OnFilled, hammers);
}

void BuildingView::OnCompleted() {
    // The flag is set before the observers are told, so a repeated report is dropped even when it
    // comes from within one of them.
    if (!std::exchange(_isCompleted, true)) {
        _observerManager.Notify(&BuildingViewObserver::OnBuildingCompleted);
    }
}

}  // namespace App
