/*
 * Tracks how much of a dirty surface has been worked over and steps it through its phases.
 * ClearUpdate passes a square to CheckGrid, which adds hits to the cell records and raises
 * _nextStep once enough cells are ticked; the flag stays up until SetNextStep lowers it.
 * GoToNextStep uses up one background sprite, and NextPhase renews the paint and kills the entity
 * when no sprites are left.
 */
#include "Assets/Scripts/Level/Cleaning/ClearSpriteEntity.h"

#include <algorithm>

#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

void ClearSpriteEntity::Describe(TypeBuilder<ClearSpriteEntity>& type) {
    type.Base<BaseEntity>()
        .Field("_gridController", &ClearSpriteEntity::_gridController)
        .Field("_backgroundRenderer", &ClearSpriteEntity::_backgroundRenderer)
        .Field("_backgroundSprites", &ClearSpriteEntity::_backgroundSprites)
        .Field("_audioCompletedPhase", &ClearSpriteEntity::_audioCompletedPhase)
        .Field("_textureCached", &ClearSpriteEntity::_textureCached);
}

void ClearSpriteEntity::CreateGridChecker() {
    const Vector2Int size = _gridController->GridIndex();
    // Sized to match the grid, since CheckGrid uses a cell's place as an index here without a
    // check.
    _gridChecker.assign(size.x, std::vector<CellRecord>(size.y));
}

void ClearSpriteEntity::UpdatePercentCompletePhase(float share) {
    _percentCompleted = std::clamp(share, 0.0f, 1.0f);
}

void ClearSpriteEntity::ClearUpdate(float x, float y, float radius) {
    if (ready) {
        CheckGrid({x - radius, y - radius}, {x + radius, y + radius});
        Log::Info("NextStep {0}", _nextStep);
    }
}

bool ClearSpriteEntity::CheckGrid(Vector2 bottomLeft, Vector2 topRight) {
    if (_gridChecker.empty()) {
        return false;
    }
    bool anyHit = false;
    bool allTicked = true;
    for (const auto& column : _gridController->CellGrid()) {
        for (const auto& [centre, place] : column) {
            CellRecord& record = _gridChecker[place.x][place.y];
            if (glm::all(glm::lessThan(bottomLeft, centre)) && glm::all(glm::lessThan(centre, topRight))) {
                anyHit = true;
                // The count goes up with each call that covers the cell, so at _hpGrid 3 the third
                // ticks it. The |= keeps it ticked if _hpGrid is raised later.
                record.ticked |= ++record.index >= _hpGrid;
            }
            allTicked &= record.ticked;
        }
    }
    if (anyHit) {
        // The target has to be passed, not just met: half of 20 cells needs 10, so the 11th
        // completes it.
        const auto [ticked, needed] = CheckUpdateGrid();
        _nextStep |= ticked > needed || allTicked;  // A share of 1 cannot be passed.
    }
    return anyHit;
}

IPlayerController::Progress ClearSpriteEntity::CheckUpdateGrid() const {
    float ticked = 0;
    float cells = 0;
    for (const auto& column : _gridChecker) {
        ticked += static_cast<float>(std::ranges::count(column, true, &CellRecord::ticked));
        cells += static_cast<float>(column.size());
    }
    const float needed = _percentCompleted * cells;
    Log::Info("Percent Grid Controller: {0}/{1} \nNeed {2}", ticked, cells, needed);
    return {ticked, needed};
}

const GridController::Cell* ClearSpriteEntity::GetCellByWorldPos(float x, float y) const {
    return _gridController->GetCellByWorldPos({x, y});
}

void ClearSpriteEntity::GoToNextStep() {
    if (!_backgroundRenderer || _backgroundSprites.empty()) {
        return;
    }
    // A null sprite still uses up a phase, so it counts towards the end that NextPhase looks for.
    if (_backgroundSprites.front()) {
        _backgroundRenderer->SetSprite(_backgroundSprites.front());
    }
    _backgroundSprites.erase(_backgroundSprites.begin());
}

Task<> ClearSpriteEntity::NextPhase() {
    constexpr float FadeDuration = 1;
    const Ref paint = GetRenderTexture();
    if (!co_await Tweens::Fade(*paint, 0, FadeDuration).AddOwner(*this)) {
        co_return;
    }
    // Not awaited: the picture is swapped while the paint is still faded out, and the sound and
    // any death come as the new paint starts to show.
    Tweens::Fade(*paint, 1, FadeDuration);
    paint->CopyFrom(_textureCached.get());
    Pindle::Utils::PlaySound(_audioCompletedPhase);
    if (_backgroundSprites.empty()) {
        Kill();
    }
}

PaintSurface* ClearSpriteEntity::GetRenderTexture() const {
    return Owner().GetComponentInChildren<PaintSurface>();
}
