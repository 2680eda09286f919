#pragma once

#include <vector>

#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Assets/Scripts/Level/Grid/GridController.h"
#include "Assets/Scripts/Level/Status/PlayerController.h"
#include "Engine/Surface/PaintSurface.h"

/// A dirty surface. Its grid counts where the current tool has been; what the player sees of that is drawn apart, on
/// the paint surface on or below its object.
class ClearSpriteEntity final : public BaseEntity {
public:
    static void Describe(Engine::TypeBuilder<ClearSpriteEntity>& type);

    /// Whether the current step's target has been reached. The tools clear it.
    bool NextStep() const { return _nextStep; }
    void SetNextStep(bool reached) { _nextStep = reached; }

    /// Forgets all hits.
    void CreateGridChecker();
    void UpdateHpPhaseCompletePhase(int hits) { _hpGrid = hits; }
    void UpdatePercentCompletePhase(float share);

    /// While it is ready, hits the cells in the square that reaches `radius` each way from that point of the world.
    void ClearUpdate(float x, float y, float radius);
    /// Hits the cells whose centres are strictly inside, and answers whether there were any.
    bool CheckGrid(Engine::Vector2 bottomLeft, Engine::Vector2 topRight);
    /// The cells that are done, and the number that they have to pass.
    IPlayerController::Progress CheckUpdateGrid() const;
    const GridController::Cell* GetCellByWorldPos(float x, float y) const;

    /// Shows its next phase, if one is left.
    void GoToNextStep();
    /// Fades the paint out and brings `_textureCached` in its place. With no phase left, it dies between the two.
    Engine::Task<> NextPhase();
    /// Null when it has none.
    Engine::PaintSurface* GetRenderTexture() const;

private:
    struct CellRecord {
        bool ticked = false;
        int index = 0;  ///< Hits taken.
    };

    void OnFirstFrame() override { CreateGridChecker(); }

    Engine::Ref<GridController> _gridController;
    Engine::Ref<Engine::SpriteRenderer> _backgroundRenderer;
    std::vector<std::shared_ptr<Engine::Sprite>> _backgroundSprites;  ///< The phases to come. Null changes nothing.
    Audio _audioCompletedPhase = Audio::NotSet;
    std::shared_ptr<Engine::Sprite> _textureCached;  ///< Without one, the paint is wiped clear.

    std::vector<std::vector<CellRecord>> _gridChecker;  ///< Indexed [x][y].
    int _hpGrid = 1;                                    ///< Hits that make a cell done.
    float _percentCompleted = 0.9f;                     ///< A share of the cells, 0 to 1.
    bool _nextStep = false;
};
