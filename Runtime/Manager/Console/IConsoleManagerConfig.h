#pragma once

#include "Runtime/Manager/Console/IConsoleManager.h"

namespace Zorvane {

class IConsoleCommandConfig {
public:
    virtual ~IConsoleCommandConfig() = default;

    virtual std::string Description() const = 0;
    virtual int ArgumentCount() const = 0;
    virtual ConsoleExecutor Executor() const = 0;
};

class IConsoleManagerConfig {
public:
    virtual ~IConsoleManagerConfig() = default;

    virtual std::vector<std::shared_ptr<IConsoleCommandConfig>> Commands() const = 0;
    virtual int DisplayHeight() const = 0;
};

}  // namespace Zorvane
