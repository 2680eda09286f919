/*
 * Implements an effect definition from optional callbacks, and offers two ready-made ones. The
 * stack count passed to Begin and End is what lets the temporary kind tell a first start from an
 * extension, and a replaced timer from the real end.
 */
#include "Runtime/Manager/Effect/EffectItemConfig.h"

#include <utility>

namespace Zorvane {
namespace {

// With this limit, the 1000th simultaneous application ends the oldest.
constexpr int PermanentStackLimit = 999;

}  // namespace

EffectItemConfig::EffectItemConfig(std::string id, int maxCount, std::function<void(int, float)> onBegin,
                                   std::function<void(int)> onEnd)
    : _id(std::move(id)), _maxCount(maxCount), _onBegin(std::move(onBegin)), _onEnd(std::move(onEnd)) {}

std::shared_ptr<EffectItemConfig> EffectItemConfig::CreateStackablePermanentConfig(std::string id) {
    return std::make_shared<EffectItemConfig>(std::move(id), PermanentStackLimit);
}

// With a limit of 1, the first application begins with count 1 and calls onBegin. A second begins
// with count 2 and calls onExtend; the oldest then ends with count 2, which stays silent. When the
// remaining one ends, the count is 1 and onEnd runs.
std::shared_ptr<EffectItemConfig> EffectItemConfig::CreateTemporaryConfig(std::string id,
                                                                          std::function<void(float)> onBegin,
                                                                          std::function<void(float)> onExtend,
                                                                          std::function<void()> onEnd) {
    auto begin = [onBegin = std::move(onBegin), onExtend = std::move(onExtend)](int stackCount, float duration) {
        if (const auto& callback = stackCount == 1 ? onBegin : onExtend) {
            callback(duration);
        }
    };
    auto end = [onEnd = std::move(onEnd)](int stackCount) {
        if (stackCount == 1 && onEnd) {
            onEnd();
        }
    };
    return std::make_shared<EffectItemConfig>(std::move(id), 1, std::move(begin), std::move(end));
}

void EffectItemConfig::Begin(int stackCount, float duration) {
    // Calling an empty std::function would throw, so a callback that was left out is skipped.
    if (_onBegin) {
        _onBegin(stackCount, duration);
    }
}

void EffectItemConfig::End(int stackCount) {
    if (_onEnd) {
        _onEnd(stackCount);
    }
}

}  // namespace Zorvane
