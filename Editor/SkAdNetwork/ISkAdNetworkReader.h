#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Task.h"

namespace Zorvane::Internal {

/// A stored list of the SKAdNetwork identifiers that an iOS build must declare.
class ISkAdNetworkReader {
public:
    virtual ~ISkAdNetworkReader() = default;

    /// Refreshes the stored list from where it is published, if it is. After a failure the old list stays.
    virtual Engine::Task<> Fetch() = 0;

    virtual std::vector<std::string> Read() const = 0;
};

}  // namespace Zorvane::Internal
