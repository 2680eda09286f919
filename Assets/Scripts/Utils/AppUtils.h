#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace Engine

namespace App {

enum class ENUM_Device_Type { Tablet, Phone };

/// What the game's screens share: number and time texts, small tweens, random picks and the device's kind.
namespace Utils {

/// "999", "1K" and "1.5K"; or "1,500" when not shortened.
std::string ToString(double balance, bool shortened = true);

/// "yyyy-MM-dd HH:mm:ss" in UTC.
std::string ToDateString(std::int64_t unixSeconds);

/// A share as a percentage, "12.5%"; anything above 1 as a whole number.
std::string ValueToString(float value);

/// "01h:02m:05s". Whole days are left out.
std::string SecondToTime(double second);

/// Counts a text up or down, behind the prefix `firstChar`.
Engine::Tween RiseBalance(Engine::Text& textTarget, std::string firstChar, float oldValue, float newValue,
                          float duration, float delay = 0);

std::string StringWithInternetState(const std::string& str);

/// 0 when the platform's is not a number.
int GetVersionCode();

/// Shows another sprite at the image's present height, undistorted.
void ChangeSprite(Engine::Image& icon, std::shared_ptr<Engine::Sprite> newSprite);

float DeviceDiagonalSizeInInches();
ENUM_Device_Type GetDeviceType();

/// Moves an object to an offset from a target, following the target while that moves.
Engine::Tween DOMoveInTargetLocalSpace(Engine::SceneObject& object, Engine::SceneObject& target,
                                       Engine::Vector3 targetLocalEndPosition, float duration);

/// Unlike `std::clamp`, it allows bounds the wrong way round: `max` is tested first.
template <class T>
T Clamp(const T& value, const T& min, const T& max) {
    return value > max ? max : value < min ? min : value;
}

template <class T>
void Shuffle(std::vector<T>& items) {
    const int count = static_cast<int>(items.size());
    for (int index = 0; index < count - 1; ++index) {
        std::swap(items[index], items[Engine::Random::Range(index, count)]);
    }
}

/// A random selection in random order. A list that is too short is answered as it is, with a warning.
template <class T>
std::vector<T> GetRandomElements(std::vector<T> list, int elementsCount) {
    if (std::cmp_less(list.size(), elementsCount)) {
        Engine::Log::Warning("List khong du phan tu: list count = {0} but element count = {1}", list.size(),
                             elementsCount);
        return list;
    }
    Shuffle(list);
    list.erase(list.begin() + std::max(elementsCount, 0), list.end());
    return list;
}

}  // namespace Utils
}  // namespace App
