#pragma once

#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Tests/Support/Player.h"

/// What follows a command on its line. A value that is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(text) { SkipSpaces(); }

    bool IsEmpty() const { return _rest.empty(); }

    /// Up to the next space, or between double quotes.
    std::string Word();
    /// All that is left of the line.
    std::string Rest();
    int Integer();
    float Seconds(std::optional<float> fallback = {});
    /// "x,y" in pixels from the top left, or the name of an object.
    Target NextTarget();

private:
    void SkipSpaces();

    std::string_view _rest;
};

/// Runs commands, one to a line. Empty lines and those that start with "#" are skipped.
class Script {
public:
    using Command = std::function<void(Arguments&)>;

    void Add(std::string name, Command command) { _commands[std::move(name)] = std::move(command); }

    /// Stops at the first line that fails, and throws with that line.
    void Run(std::istream& lines) const;

private:
    void RunLine(std::string_view line) const;

    std::map<std::string, Command> _commands;
};
