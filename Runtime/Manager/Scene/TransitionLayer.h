#pragma once

#include <type_traits>

#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"

namespace Zorvane {

/// The one full-screen overlay for fades. It is made on first use and outlives scene loads. A new fade takes over from
/// the running one, whose task then completes.
class TransitionLayer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TransitionLayer>& type);

    static TransitionLayer& GetInstance();

    /// Covers the screen.
    static Engine::Task<> FadeIn(float duration);
    /// Uncovers it.
    static Engine::Task<> FadeOut(float duration);

    /// Runs `action`, which answers a task, under cover, and ends as that task does once the screen is uncovered.
    template <class Action>
    static std::invoke_result_t<Action&> Fade(float duration, Action action) {
        const auto covered = RunCovered(duration, std::move(action));
        co_await Engine::Outcome(covered);
        co_await FadeOut(duration);
        co_return covered.Result();
    }

private:
    template <class Action>
    static std::invoke_result_t<Action&> RunCovered(float duration, Action action) {
        co_await FadeIn(duration);
        co_return co_await action();
    }

    void OnCreated() override;
    Engine::Task<> Play(Engine::Tween fade);

    Engine::Ref<Engine::Image> _image;
    Engine::Tween _tween;
};

}  // namespace Zorvane
