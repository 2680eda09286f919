#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Scene/Component.h"

class IHeartBarStatus;
class IProcessBarStatus;
class LevelView;

namespace App {
class IObjectFactory;
}

namespace Zorvane {
class ICanvasManager;
}

class PlayerStatusConfig final : public Engine::Asset {
public:
    static constexpr int NoHearts = -1;

    static void Describe(Engine::TypeBuilder<PlayerStatusConfig>& type);

    int MaxHp() const { return _maxHp; }

private:
    void Validate() const;

    int _maxHp = NoHearts;  ///< Hearts; `NoHearts` for none.
};

class IPlayerController {
public:
    struct Progress {
        /// Both sums.
        static Progress Sum(const std::vector<Progress>& parts);

        float process;       ///< In the parts' own measure: what is done.
        float totalProcess;  ///< In the parts' own measure: what there is to do.
    };

    virtual ~IPlayerController() = default;

    virtual const PlayerStatusConfig& StatusConfig() const = 0;

    /// Gives all the hearts back.
    virtual void Revive() = 0;

    /// 0..1.
    virtual void UpdateProcessBar(float amount) = 0;

    /// Shows several pieces of work as one share. The totals must add up to more than 0.
    virtual void SetProcessBar(const std::vector<Progress>& parts) = 0;
    virtual void RegisterTimeCounterProcessBar(float time, std::string caller) = 0;
};

class IStatus {
public:
    virtual ~IStatus() = default;

    virtual void GetDamage(int value) = 0;
};

/// The player's status in a level: its hearts, and the two bars that it puts on the screen. Losing the last heart is
/// reported to the level screen. A subclass provides itself to the locator, where the others look for it.
class PlayerController : public Engine::Component, public IPlayerController, public IStatus {
public:
    static constexpr char HpBarObjectKey[] = "HealthBar";
    static constexpr char ProcessBarObjectKey[] = "ProcessBar";

    static void Describe(Engine::TypeBuilder<PlayerController>& type);

    int CurrentHp() const { return _currentHp; }

    const PlayerStatusConfig& StatusConfig() const override;
    void Revive() override;
    void UpdateProcessBar(float amount) override;
    void SetProcessBar(const std::vector<Progress>& parts) override;
    void RegisterTimeCounterProcessBar(float time, std::string caller) override;
    void GetDamage(int value) override { UpdateHealth(value); }
    void HideProcessBar();

protected:
    void OnCreated() override;

    /// Instantiates one of the factory's templates in the screen's safe area.
    Engine::SceneObject& CreateBar(std::string_view key) const;

    Engine::Ref<LevelView> _levelView;
    Engine::Ref<Zorvane::ICanvasManager> _canvasManager;
    Engine::Ref<App::IObjectFactory> _objectFactory;

private:
    void UpdateHealth(int damage);

    std::shared_ptr<PlayerStatusConfig> _playerStatusConfig = std::make_shared<PlayerStatusConfig>();
    Engine::Ref<IHeartBarStatus> _heartBar;  ///< None in a level without hearts.
    Engine::Ref<IProcessBarStatus> _processBarStatus;
    int _currentHp = 0;  ///< Hearts.
};
