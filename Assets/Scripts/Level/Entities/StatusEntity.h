#pragma once

#include <vector>

#include "Assets/Scripts/Level/Entities/BaseEntity.h"

class AutoComponent;

/// A two-state switch: each kill flips it between ready and completed.
class StatusEntity final : public BaseEntity {
public:
    static void Describe(Engine::TypeBuilder<StatusEntity>& type);

    bool Kill() override;

private:
    void OnCreated() override;

    std::vector<Engine::Ref<AutoComponent>> _playAutoComponentWhenCompleted;
    bool _statusAwakeComplete = true;
    int _index = 0;  ///< Kills to go before the one that completes it.
};
