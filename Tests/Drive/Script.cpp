/*
 * Splits script lines into a command and its arguments and runs them in order. A line becomes an
 * Arguments, whose first word picks the command; the command then takes values off the front, and
 * whatever it leaves over is an error. The remaining text is a view into the line, so the line
 * must stay alive while its command runs.
 */
#include "Tests/Drive/Script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "Engine/Core/Screen.h"

using namespace Engine;

namespace {

constexpr std::string_view Spaces = " \t\r";

// The whole text must be the number: "12a", an empty text and "+5" give nothing, and neither do
// "inf" and "nan".
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) ? std::optional(value)
                                                                                            : std::nullopt;
}

}  // namespace

std::string Arguments::Word() {
    if (IsEmpty()) {
        throw std::invalid_argument("an argument is missing");
    }
    const bool quoted = _rest.starts_with('"');
    _rest.remove_prefix(quoted ? 1 : 0);
    std::string word(_rest.substr(0, _rest.find_first_of(quoted ? "\"" : Spaces)));
    // The extra character is the space or closing quote that ended the word. The limit covers a
    // word that runs to the end of the line, as after a quote that is never closed.
    _rest.remove_prefix(std::min(word.size() + 1, _rest.size()));
    SkipSpaces();
    return word;
}

std::string Arguments::Rest() {
    // Leaves nothing behind, so the check for leftover arguments passes. Quotes are kept as they
    // are.
    const std::string_view rest = std::exchange(_rest, {});
    return std::string(rest.substr(0, rest.find_last_not_of(Spaces) + 1));
}

int Arguments::Integer() {
    const std::string word = Word();
    if (const auto value = Parse<int>(word)) {
        return *value;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", word));
}

float Arguments::Seconds(std::optional<float> fallback) {
    // The fallback is for a missing value only; a malformed or negative one still throws.
    if (IsEmpty() && fallback) {
        return *fallback;
    }
    const std::string word = Word();
    if (const auto value = Parse<float>(word); value && *value >= 0) {
        return *value;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a number of seconds", word));
}

Target Arguments::NextTarget() {
    const std::string word = Word();
    if (const auto comma = word.find(','); comma != std::string::npos) {
        const auto x = Parse<float>(word.substr(0, comma));
        const auto y = Parse<float>(word.substr(comma + 1));
        if (x && y) {
            // Scripts count y from the top and the engine from the bottom: "10,20" on a screen
            // 1280 high is the point 10, 1260. Unless both halves are numbers, the whole word is a
            // name.
            return Target::Screen({*x, static_cast<float>(Screen::Current().size.y) - *y});
        }
    }
    return word;
}

void Arguments::SkipSpaces() {
    // When only spaces are left the search gives npos, which the limit turns into the whole
    // length.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(Spaces), _rest.size()));
}

void Script::Run(std::istream& lines) const {
    std::string line;
    // Skipped lines are counted too, so the number in an error matches the script file.
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("Line {} ({}): {}", number, line, error.what()));
        }
    }
}

void Script::RunLine(std::string_view line) const {
    Arguments arguments(line);
    // An empty line is given the comment sign as its name and so leaves by the same way as a
    // comment.
    const std::string name = arguments.IsEmpty() ? "#" : arguments.Word();
    if (name.starts_with('#')) {
        return;
    }
    const auto command = _commands.find(name);
    if (command == _commands.end()) {
        throw std::invalid_argument("there is no such command");
    }
    command->second(arguments);
    // Can be checked only after the command has taken its arguments, so by then the command has
    // already had its effect.
    if (!arguments.IsEmpty()) {
        throw std::invalid_argument("there are too many arguments");
    }
}
