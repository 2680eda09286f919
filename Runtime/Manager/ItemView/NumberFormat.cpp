/*
 * Formats a number by walking the format from left to right, copying plain text and replacing
 * placeholders. A pattern is first parsed into digit counts and then applied to the value, so
 * named patterns and pictures share one rendering path. Malformed input ends in an
 * invalid_argument exception.
 */
#include "Runtime/Manager/ItemView/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Zorvane {
namespace {

struct Pattern {
    std::size_t leastDigits = 1;
    std::size_t leastDecimals = 0;
    std::size_t mostDecimals = 0;
    bool grouped = false;
};

[[noreturn]] void Refuse(std::string_view format) {
    throw std::invalid_argument(fmt::format("Invalid number format: {}", format));
}

Pattern ParsePattern(std::string_view text) {
    const bool isNamed = text.starts_with('F') || text.starts_with('N');
    // "F" alone means two decimals and "F1" one. "F12" does not match here and is refused below,
    // since a picture may not contain "F".
    if (isNamed && (text.size() == 1 || (text.size() == 2 && text[1] >= '0' && text[1] <= '9'))) {
        const std::size_t decimals = text.size() == 1 ? 2 : text[1] - '0';
        return {.leastDecimals = decimals, .mostDecimals = decimals, .grouped = text[0] == 'N'};
    }
    const std::string_view whole = text.substr(0, text.find('.'));
    // The min keeps substr in range when there is no dot. A second dot, as in "0.0.0", lands in
    // the fraction and is refused.
    const std::string_view fraction = text.substr(std::min(whole.size() + 1, text.size()));
    if (text.empty() || whole.find_first_not_of("0#,") != whole.npos ||
        fraction.find_first_not_of("0#") != whole.npos) {
        Refuse(text);
    }
    return {.leastDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .leastDecimals = static_cast<std::size_t>(std::ranges::count(fraction, '0')),
            .mostDecimals = fraction.size(),
            .grouped = whole.find(',') != whole.npos};
}

std::string Apply(const Pattern& pattern, double value) {
    // Scales the decimals into a whole number: 2.5 with "0.0#" becomes 250, later split into "2"
    // and "50", and trimmed to "2.5".
    const double scaled = std::round(std::abs(value) * std::pow(10.0, pattern.mostDecimals));
    // Zero padding leaves at least one digit before the decimals: 0.05 with "0.0#" gives "005",
    // thus "0" and "05".
    const std::string digits =
        fmt::format("{:0>{}.0f}", scaled, std::max<std::size_t>(1, pattern.leastDigits) + pattern.mostDecimals);
    std::string whole = digits.substr(0, digits.size() - pattern.mostDecimals);
    std::string fraction = digits.substr(whole.size());
    while (fraction.size() > pattern.leastDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }
    // Inserts from the right so that positions still to come stay valid: 1234567 gets commas at 4
    // and then 1, giving "1,234,567".
    for (auto at = std::ssize(whole) - 3; pattern.grouped && at > 0; at -= 3) {
        whole.insert(at, ",");
    }
    // The sign needs a nonzero rounded value, so -0.3 with "0" gives "0" and not "-0".
    return (value < 0 && scaled > 0 ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

}  // namespace

std::string FormatNumber(std::string_view format, float value) {
    std::string text;
    for (std::string_view rest = format; !rest.empty();) {
        std::size_t length = 1;
        // Comes before the placeholders, so "{{0}}" yields the text "{0}".
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            length = 2;
        } else if (rest.starts_with("{0}")) {
            text += fmt::to_string(value);
            length = 3;
        } else if (rest.starts_with("{0:") && rest.find('}') != rest.npos) {
            length = rest.find('}') + 1;
            // Drops the three characters of "{0:" and the closing brace, four in all.
            text += Apply(ParsePattern(rest.substr(3, length - 4)), value);
        } else if (rest.front() == '{' || rest.front() == '}') {
            Refuse(format);
        } else {
            text += rest.front();
        }
        rest.remove_prefix(length);
    }
    return text;
}

}  // namespace Zorvane
