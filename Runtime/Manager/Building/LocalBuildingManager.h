/*
 * Keeps two in-memory counters, the hammers left and those in the current building. `Fill` moves
 * an amount from the first to the second, and the setters put either one at a chosen value
 * directly.
 */
#pragma once

#include "Engine/Core/Type.h"
#include "Runtime/Manager/Building/IBuildingManager.h"
#include "Runtime/Manager/Common/Saturate.h"

namespace Zorvane {

/// Counts in memory only, for trying a building out.
class LocalBuildingManager final : public IBuildingManager {
public:
    static void Describe(Engine::TypeBuilder<LocalBuildingManager>& type) { type.Base<IBuildingManager>(); }

    int Hammer() const override { return _hammer; }
    int FilledHammer() const override { return _filledHammer; }
    void SetHammer(int hammer) { _hammer = hammer; }
    void SetFilledHammer(int hammer) { _filledHammer = hammer; }

    void Fill(int hammer) override {
        // There is no floor at zero: with 3 hammers, a fill of 5 leaves -2.
        _hammer = Internal::Saturate(std::int64_t{_hammer} - hammer);
        _filledHammer = Internal::Saturate(std::int64_t{_filledHammer} + hammer);
    }
    void Complete() override { _filledHammer = 0; }

private:
    int _hammer = 0;        ///< Hammers.
    int _filledHammer = 0;  ///< Hammers.
};

}  // namespace Zorvane
