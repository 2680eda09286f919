#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

/// While it lives, the device is at UTC+1 in winter and UTC+2 in summer.
class SummerTimeZone {
public:
    // Local midnights.
    static constexpr std::int64_t NewYear = 1'767'222'000;       ///< 1 January 2026.
    static constexpr std::int64_t SpringChange = 1'774'738'800;  ///< 29 March 2026, a day of 23 hours.
    static constexpr std::int64_t AutumnChange = 1'792'879'200;  ///< 25 October 2026, a day of 25 hours.

    /// A midnight, and the moments at which the clocks go forward and back.
    static constexpr std::int64_t HourLength = 3600;
    static constexpr std::int64_t Turns[] = {NewYear, SpringChange + 2 * HourLength, AutumnChange + 3 * HourLength};

    SummerTimeZone() {
        if (const char* zone = std::getenv("TZ")) {
            _previous = zone;
        }
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    }

    SummerTimeZone(const SummerTimeZone&) = delete;
    SummerTimeZone& operator=(const SummerTimeZone&) = delete;
    ~SummerTimeZone() { _previous ? setenv("TZ", _previous->c_str(), 1) : unsetenv("TZ"); }

private:
    std::optional<std::string> _previous;
};
