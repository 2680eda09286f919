/*
 * Sends log entries to the one open book, which appends each to its file, echoes it to standard
 * error from a chosen level up, and then calls the listeners. A book registers itself in a shared
 * pointer when constructed and clears it when destroyed. While none is open, entries go to
 * standard error alone and adding a listener throws.
 */
#include "Engine/Core/Log.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "Engine/Core/Enum.h"
#include "Engine/Core/LogBook.h"

namespace Engine {
namespace {

LogBook* openBook = nullptr;

std::string Format(const LogEntry& entry) {
    return fmt::format("[{}] {}", EnumName(entry.level), entry.message);
}

void Echo(const LogEntry& entry) {
    std::fprintf(stderr, "%s\n", Format(entry).c_str());
}

}  // namespace

LogBook::LogBook(const DataFolder& folder, std::string name, std::optional<LogLevel> echoFrom)
    : _file(folder, std::move(name)), _echoFrom(echoFrom) {
    openBook = this;
}

LogBook::~LogBook() {
    openBook = nullptr;
}

void LogBook::Write(const LogEntry& entry) {
    _file.AppendLine(Format(entry));
    if (_echoFrom && entry.level >= *_echoFrom) {
        Echo(entry);
    }
    // Loops over a copy, because a listener may itself call Listen, which can reallocate the
    // vector; the newcomer first hears the next entry.
    for (const auto& listener : std::vector(_listeners)) {
        listener(entry);
    }
}

void LogBook::Listen(std::function<void(const LogEntry&)> listener) {
    _listeners.push_back(std::move(listener));
}

bool LogBook::IsNew(const std::exception_ptr& error) {
    constexpr std::size_t Remembered = 16;
    // Pointers are equal when they share one exception object, so the same text thrown anew counts
    // as new.
    if (std::ranges::find(_recentExceptions, error) != _recentExceptions.end()) {
        return false;
    }
    if (_recentExceptions.size() == Remembered) {
        _recentExceptions.pop_front();
    }
    // Holding the pointer keeps the object alive, so no later exception can take its address and
    // pass for it.
    _recentExceptions.push_back(error);
    return true;
}

namespace Log {

void Write(LogLevel level, std::string message) {
    const LogEntry entry{level, std::move(message)};
    openBook ? openBook->Write(entry) : Echo(entry);
}

void Exception(const std::exception_ptr& error) {
    if (!openBook || openBook->IsNew(error)) {
        Write(LogLevel::Exception, MessageOf(error));
    }
}

std::string MessageOf(const std::exception_ptr& error) {
    try {
        // Rethrowing a null pointer is undefined, so null gives an empty text.
        if (error) {
            std::rethrow_exception(error);
        }
        return {};
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception";
    }
}

void Listen(std::function<void(const LogEntry&)> listener) {
    if (!openBook) {
        throw std::logic_error("No application is running");
    }
    openBook->Listen(std::move(listener));
}

}  // namespace Log
}  // namespace Engine
