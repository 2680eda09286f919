#pragma once

#include <vector>

#include "Assets/Scripts/Level/Cleaning/ClearSpriteEntity.h"
#include "Assets/Scripts/Level/Cleaning/ClearTool.h"
#include "Assets/Scripts/Level/Status/PlayerController.h"

class ImageComponent;
namespace Engine {
class WorldText;
}

/// Runs a cleaning level: it knows whose turn it is among the tools, praises a finished step, and takes a heart for a
/// tool used out of turn. It can say which tool comes first, and let the first few tools used out of turn go
/// unpunished, so that a player who has not yet learnt the order is told it before paying for it.
class ClearSpriteManager final : public PlayerController {
public:
    static constexpr char EmojiObjectKey[] = "Emoji";

    static void Describe(Engine::TypeBuilder<ClearSpriteManager>& type);

    bool IsCurrent(const ClearTool& tool) const { return &CurrentTool() == &tool; }
    /// Whether it is that tool's turn. Asking penalises a tool that was picked up out of turn, once until the next
    /// press or the next question about an `Up`.
    bool CanDoAction(const ClearTool& tool, BackgroundTrigger::TypeTouch touch);

    /// Whether a penalty has been taken in this touch.
    bool WrongTool() const { return _wrongTool; }
    void SetWrongTool(bool wrongTool) { _wrongTool = wrongTool; }
    void ResetStatusEmoji() { _wrongTool = false; }

    /// Completes a step, for the surfaces that have reached its target.
    void NextStep(bool changePhase, bool nextTexture, bool canUpdateTool);
    /// Passes the turn on, from the last tool to the first.
    void UpdateTool();

    void GetDamage(int value) override;

private:
    void OnCreated() override;
    void Validate() const;
    ClearTool& CurrentTool() const { return *_clearTools.at(_curTools); }
    void CheckActionCorrect(bool correct);
    /// Starts the surface's count afresh, by the current tool's measures.
    void UpdateClearSpriteEntity(ClearSpriteEntity& surface) const;
    void CreateEmoji(std::shared_ptr<Engine::Sprite> sprite);
    void CreateWrongToolEmoji();
    /// Shows for a moment what the current tool's hint says.
    void ShowTurnHint();
    void HideTurnHint();

    Engine::Ref<Engine::SceneObject> _emojiPos;
    std::vector<std::shared_ptr<Engine::Sprite>> _emoji{nullptr, nullptr};  ///< For a step done, and a wrong tool.
    Audio _audioCompletedStep = Audio::StepCompleted;
    Audio _audioWrongStep = Audio::WrongStep;
    std::vector<Engine::Ref<ClearSpriteEntity>> _clearSpriteEntities;
    std::vector<Engine::Ref<ClearTool>> _clearTools;  ///< In the order of use.
    int _freeWrongTools = 0;                          ///< Tools used out of turn, from the start, that cost no heart.
    Engine::Ref<Engine::WorldText> _turnHintText;     ///< Hidden but while it says what comes first.
    std::vector<std::string> _turnHints;              ///< One for each tool, in their order: "Vacuum first!".
    float _turnHintSeconds = 1.8f;                    ///< Seconds that a hint stays.

    std::size_t _curTools = 0;  ///< Into `_clearTools`: the tool in use.
    Engine::Ref<ImageComponent> _emojiObject;
    bool _wrongTool = false;
};
