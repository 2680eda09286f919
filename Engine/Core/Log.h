#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string message;
};

/// The engine log: `engine.log` in the data folder, and standard error for errors or when verbose.
namespace Log {

void Write(LogLevel level, std::string message);

template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// Logs an exception once, however many hands it passes through. By default the one being handled.
void Exception(const std::exception_ptr& error = std::current_exception());

/// An exception's text.
std::string MessageOf(const std::exception_ptr& error);

/// Calls `listener` with every entry for the rest of the application's life.
void Listen(std::function<void(const LogEntry&)> listener);

/// Runs a callback on behalf of the frame, which must go on whatever the callback throws.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Exception();
    }
}

}  // namespace Log
}  // namespace Engine
