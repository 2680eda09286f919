#pragma once

#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"

class LevelView;

/// Lets its object be pulled back when the centre of its collider has left the play area.
class FixObject final : public EntityBackgroundTrigger {
public:
    static void Describe(Engine::TypeBuilder<FixObject>& type);

    /// Does its first frame's work now, at most once.
    void Init();
    void FixObjectOnPlayView(const LevelView& levelView);

private:
    void OnFirstFrame() override { Init(); }

    bool _startWhenAwake = false;
    float _paddingBorder = 0.5f;  ///< World units inside the play area's edges.
    bool _initialized = false;
};
