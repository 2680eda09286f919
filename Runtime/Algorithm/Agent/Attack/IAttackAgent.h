#pragma once

#include <memory>
#include <string>

#include "Runtime/Algorithm/Damage/Receiver/IDamageReceiver.h"
#include "Runtime/Manager/Stats/IStatsManager.h"

namespace Zorvane {

/// The part of a character that aims and strikes. A game supplies the implementation.
class IAttackAgent {
public:
    virtual ~IAttackAgent() = default;

    virtual void AimTarget(Engine::Vector2 point) = 0;
    virtual void LostTarget() = 0;
    virtual void Activate(const std::string& id, std::shared_ptr<IDamageReceiver> target,
                          std::shared_ptr<IStatsManager> statsManager) = 0;
};

}  // namespace Zorvane
