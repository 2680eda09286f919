/*
 * Turns numbers and times into display texts, and holds small helpers for tweens, sprites and the
 * screen's shape. Plain and shortened amounts go through `Grouped`, which rounds and sets the
 * commas. No state is kept between calls: the screen, the network and the platform are asked anew
 * each time.
 */
#include "Assets/Scripts/Utils/AppUtils.h"

#include <fmt/chrono.h>

#include <cmath>

#include "Engine/Core/Network.h"
#include "Engine/Core/Parse.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Manager/Platform/IPlatformManager.h"

using namespace Engine;

namespace App::Utils {
namespace {

/// With a comma between thousands; halves round away from zero.
std::string Grouped(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    // Adding 0.0 turns a negative zero into a plain one: -0.3 without decimals reads "0", not
    // "-0".
    std::string text = fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
    const int firstDigit = text.starts_with('-') ? 1 : 0;
    // Works leftwards from the decimal point, or from the end without one: "1234567" gets commas
    // at 4 and then 1. Stopping at the first digit keeps "-123" from becoming "-,123".
    for (int at = static_cast<int>(std::min(text.find('.'), text.size())) - 3; at > firstDigit; at -= 3) {
        text.insert(at, ",");
    }
    return text;
}

}  // namespace

std::string ToString(double balance, bool shortened) {
    if (!shortened || balance < 1000) {
        return Grouped(balance, 0);
    }
    // 2000 gives "2K", 1234567 gives "1,234.6K". Negative balances never get here, so -1500 reads
    // "-1,500".
    return Grouped(balance / 1000, std::fmod(balance, 1000) == 0 ? 0 : 1) + "K";
}

std::string ToDateString(std::int64_t unixSeconds) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(unixSeconds)));
}

std::string ValueToString(float value) {
    // Exactly 1 is still a share and reads "100%", while 1.5 reads "2".
    if (value > 1) {
        return Grouped(value, 0);
    }
    const float percent = value * 100;
    return fmt::format("{:.{}f}%", percent, std::abs(percent - std::trunc(percent)) < 0.01f ? 0 : 1);
}

std::string SecondToTime(double second) {
    // The remainder is taken before the conversion, so long times still fit an int: 90061 seconds
    // leave 3661, "01h:01m:01s".
    const int seconds = Math::TruncateToInt(std::fmod(second, 24 * 3600));
    return fmt::format("{:02}h:{:02}m:{:02}s", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

Tween RiseBalance(Text& textTarget, std::string firstChar, float oldValue, float newValue, float duration,
                  float delay) {
    const auto show = [&textTarget, firstChar = std::move(firstChar)](float value) {
        textTarget.SetText(fmt::format("{0}{1}", firstChar, Math::TruncateToInt(value)));
    };
    // Without a delay the text shows its first value at once, or the final one when there is no
    // duration. With a delay it is left as it stands.
    if (delay <= 0) {
        show(duration > 0 ? oldValue : newValue);
    }
    return Tweens::Counter(textTarget, oldValue, newValue, duration, show).SetEase(Ease::Linear).SetDelay(delay);
}

std::string StringWithInternetState(const std::string& str) {
    return str + (Network::IsReachable() ? "_have_internet" : "_no_internet");
}

int GetVersionCode() {
    const std::string text = Zorvane::ServiceLocator::Instance().Resolve<Zorvane::IPlatformManager>().GetVersionCode();
    return Parse::Number<int>(text).value_or(0);
}

void ChangeSprite(Image& icon, std::shared_ptr<Sprite> newSprite) {
    RectTransform& rect = icon.RequireComponent<RectTransform>();
    // A 200 x 100 sprite in an image 50 high makes it 100 x 50. No sprite, or one without height,
    // leaves the size alone and avoids dividing by zero.
    if (const Vector2 native = newSprite ? newSprite->PixelSize() : Vector2(0); native.y > 0) {
        rect.SetSize(native * (rect.Size().y / native.y));
    }
    icon.SetSprite(std::move(newSprite));
}

float DeviceDiagonalSizeInInches() {
    return glm::length(Vector2(Screen::Current().size)) / Screen::Current().dpi;
}

ENUM_Device_Type GetDeviceType() {
    const Vector2 size = Screen::Current().size;
    // Long side over short side, so turning the device changes nothing: 16:9 is 1.78, a phone; 4:3
    // is 1.33, a tablet.
    const float ratio = std::max(size.x, size.y) / std::max(std::min(size.x, size.y), 1.0f);
    return ratio >= 1.55f ? ENUM_Device_Type::Phone : ENUM_Device_Type::Tablet;
}

Tween DOMoveInTargetLocalSpace(SceneObject& object, SceneObject& target, Vector3 targetLocalEndPosition,
                               float duration) {
    // A plain difference of positions: the target's rotation and scale play no part.
    const auto offset = [&] { return object.Position() - target.Position(); };
    const auto setOffset = [&](Vector3 value) { object.SetPosition(target.Position() + value); };
    return Tweens::To(object, offset, setOffset, targetLocalEndPosition, duration).AddOwner(target);
}

}  // namespace App::Utils
