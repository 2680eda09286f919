#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/CappedFile.h"
#include "Engine/Core/Log.h"

namespace Engine {

class DataFolder;

/// Where one application's log goes. The functions of `Log` write to the book that is open.
class LogBook {
public:
    /// Writes to the file of that name in the folder.
    LogBook(const DataFolder& folder, std::string name, std::optional<LogLevel> echoFrom);
    LogBook(const LogBook&) = delete;
    ~LogBook();

    void Write(const LogEntry& entry);
    void Listen(std::function<void(const LogEntry&)> listener);

    /// True the first time it is asked about an exception.
    bool IsNew(const std::exception_ptr& error);

private:
    CappedFile _file;
    std::optional<LogLevel> _echoFrom;
    std::vector<std::function<void(const LogEntry&)>> _listeners;
    std::deque<std::exception_ptr> _recentExceptions;
};

}  // namespace Engine
