#pragma once

#include <optional>

#include "Assets/Scripts/Level/Touch/EntityBackgroundTrigger.h"
#include "Engine/Physics/ContactListeners.h"

/// Falls into pieces when a knife's nose sweeps across its cut zone. It ignores touches.
class FlashCut final : public EntityBackgroundTrigger, public Engine::ITriggerListener {
public:
    struct PieceInfo {
        static void Describe(Engine::TypeBuilder<PieceInfo>& type);

        Engine::Ref<Engine::SceneObject> transform;  ///< Hidden until the cut.
        Engine::Vector2 moveTo{0};                   ///< World units.
    };

    static void Describe(Engine::TypeBuilder<FlashCut>& type);

    const std::string& Key() const { return _key; }
    /// Hides the pieces.
    void Init();
    /// Takes a sample of the nose. It cuts, and answers true, when the stroke from the previous sample is long enough
    /// and has its middle in the zone.
    bool UpdateFlashCut(Engine::Vector2 nose);
    /// The cut itself.
    void FlashCutActive();

    void OnTriggerLeave(Engine::Collider& other) override;

private:
    void OnCreated() override;
    bool IsInZone(Engine::Vector2 point) const;

    std::string _key = "none";            ///< That of the knives that can cut it.
    float _distance = 0;                  ///< World units: half the length of the shortest stroke that cuts.
    bool _xAxisCutCheck = false;          ///< For the author; it has no effect.
    Engine::Vector2 _deviationCut{0.1f};  ///< Half the zone's size, in local units.
    Engine::Ref<Engine::SceneObject> _localPositionCut;  ///< A child at the zone's centre.
    float _timeAnimation = 0.35f;                        ///< Seconds that the pieces fly.
    std::vector<PieceInfo> _pieceList;
    std::optional<Engine::Vector2> _lastCut;
};
