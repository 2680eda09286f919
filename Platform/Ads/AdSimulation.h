#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/CappedFile.h"
#include "Engine/Core/System.h"

namespace Platform {

/// What lies behind a stand-in ad SDK: the network's servers, the device and the person who watches. It draws nothing,
/// answers in later frames on the main thread, and writes the SDK's calls to a journal in the data folder.
class AdSimulation : public Engine::System {
public:
    /// How things go. It may be changed at any time, and is read when a request is made. Times are unscaled seconds.
    struct Script {
        float startDelay = 0.2f;  ///< Seconds.
        bool startSucceeds = true;
        float loadDelay = 0.3f;                ///< Seconds.
        std::optional<std::string> loadError;  ///< While set, there is no fill.
        std::optional<std::string> showError;
        float showDuration = 1;  ///< Seconds that the ad is on the screen.
        /// From the close of a rewarded ad, so negative for a reward before it. Unset when the viewer skips the ad.
        std::optional<float> rewardTime = -0.1f;
        float refreshInterval = 30;  ///< Seconds, for banners.
        float density = 2;           ///< Pixels per point.
    };

    /// A show raises either `onFailed` alone, or `onOpened` first and `onClosed` in the end.
    struct Show {
        std::function<void(const std::string& error)> onFailed;
        std::function<void()> onOpened;
        std::function<void()> onRewarded;  ///< Unset for a format without a reward.
        std::function<void()> onClosed;
    };

    const std::filesystem::path& JournalPath() const { return _journalPath; }

    template <class... Arguments>
    void Record(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        _journal.AppendLine(fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    void After(float seconds, std::function<void()> action);
    void Start(std::function<void(bool success)> callback);
    void Load(std::function<void(const std::optional<std::string>& error)> callback);

    /// Fails when the ad is not ready.
    void Play(bool isReady, Show show);

    Script script;

protected:
    explicit AdSimulation(std::string_view journalName);

private:
    void OnPhase(Engine::FramePhase phase) override;
    void OnQuit() override { _pending.clear(); }

    std::filesystem::path _journalPath;
    Engine::CappedFile _journal;
    std::multimap<double, std::function<void()>> _pending;  ///< By the time due.
};

/// A banner's life on the network's side: once asked to load it refreshes for as long as it exists, and each ad that
/// it loads counts as one impression when it is seen.
class SimulatedBanner : public std::enable_shared_from_this<SimulatedBanner> {
public:
    struct Callbacks {
        std::function<void(const std::optional<std::string>& error)> onLoad;
        std::function<void()> onImpression;
    };

    SimulatedBanner(AdSimulation& simulation, bool visible, Callbacks callbacks)
        : _simulation(simulation), _callbacks(std::move(callbacks)), _visible(visible) {}

    void Load();
    void SetVisible(bool visible);

private:
    /// Unless the banner is gone, or has been asked to load again, by then.
    template <class Action>
    auto WhileCurrent(Action action);

    void OnLoad(const std::optional<std::string>& error);
    void CountImpression();

    AdSimulation& _simulation;
    Callbacks _callbacks;
    int _request = 0;  ///< A count of its requests; answers to an older one are dropped.
    bool _visible;
    bool _holdsUnseenAd = false;
};

}  // namespace Platform
