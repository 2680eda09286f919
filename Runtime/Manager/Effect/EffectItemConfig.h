#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Zorvane {

/// The definition of one timed effect. A stack count includes the application that is beginning or ending.
class IEffectItemConfig {
public:
    virtual ~IEffectItemConfig() = default;

    virtual std::string Id() const = 0;
    /// An application beyond this many ends the oldest.
    virtual int MaxCount() const = 0;
    virtual void Begin(int stackCount, float duration) = 0;
    virtual void End(int stackCount) = 0;
};

/// A definition made of callbacks, all of them optional.
class EffectItemConfig final : public IEffectItemConfig {
public:
    EffectItemConfig(std::string id, int maxCount, std::function<void(int stackCount, float duration)> onBegin = {},
                     std::function<void(int stackCount)> onEnd = {});

    /// An effect whose applications simply add up.
    static std::shared_ptr<EffectItemConfig> CreateStackablePermanentConfig(std::string id);

    /// An effect that is on or off: applying it while it is on replaces its timer and calls `onExtend`.
    static std::shared_ptr<EffectItemConfig> CreateTemporaryConfig(std::string id,
                                                                   std::function<void(float duration)> onBegin,
                                                                   std::function<void(float duration)> onExtend,
                                                                   std::function<void()> onEnd);

    std::string Id() const override { return _id; }
    int MaxCount() const override { return _maxCount; }
    void Begin(int stackCount, float duration) override;
    void End(int stackCount) override;

private:
    std::string _id;
    int _maxCount;  ///< Stacks at once.
    std::function<void(int, float)> _onBegin;
    std::function<void(int)> _onEnd;
};

}  // namespace Zorvane
