#pragma once

#include <memory>

#include "Runtime/Manager/Dialog/Dialog.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Zorvane {
class IAdsManager;
}

// The level screen's dialogs. Their `DialogHelper` gives them their zoom and the buttons that hide them.

class HintDialog final : public Zorvane::Dialog<Zorvane::DialogResult> {
public:
    static void Describe(Engine::TypeBuilder<HintDialog>& type);

    void Init(std::shared_ptr<Engine::Sprite> sprite);

private:
    Engine::Ref<Engine::Image> _imageHint;
};

/// Hides with `Close` to resume, `Back` to leave for the menu, or `Ads` to skip the level.
class PauseDialog final : public Zorvane::Dialog<Zorvane::DialogResult> {};

/// The level flow never opens it: a lost level restarts at once.
class LevelFailDialog final : public Zorvane::Dialog<Zorvane::DialogResult> {};

/// Offers to go on for a rewarded ad. It hides with `Ads` once one was completed, and stays open after any other end.
class ReviveDialog : public Zorvane::Dialog<Zorvane::DialogResult> {
public:
    static void Describe(Engine::TypeBuilder<ReviveDialog>& type);

    Engine::Task<> AdButtonPressed();

protected:
    void OnCreated() override;
    virtual const char* Placement() const = 0;

private:
    Engine::Ref<Zorvane::IAdsManager> _adsManager;
};

class OutOfTimeDialog final : public ReviveDialog {
public:
    static void Describe(Engine::TypeBuilder<OutOfTimeDialog>& type);

private:
    void OnCreated() override;
    const char* Placement() const override;

    Engine::Ref<Engine::Text> _timeBonusText;
};

class OutOfHeartDialog final : public ReviveDialog {
public:
    static void Describe(Engine::TypeBuilder<OutOfHeartDialog>& type);

private:
    void OnCreated() override;
    const char* Placement() const override;

    Engine::Ref<Engine::Text> _heartRewardText;
};
