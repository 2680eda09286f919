#pragma once

#include <memory>

#include "Runtime/Manager/Log/ILogManager.h"

namespace Zorvane::EngineLogManager {

/// Builds a log service that writes to the engine log.
struct Builder {
    bool isStackTraceEnabled = true;

    std::shared_ptr<ILogManager> Build() const;
};

}  // namespace Zorvane::EngineLogManager
