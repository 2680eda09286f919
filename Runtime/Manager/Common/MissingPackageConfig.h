#pragma once

#include <memory>

#include "Runtime/Core/ServiceConfig.h"

namespace Zorvane::Internal {

/// An asset for the slot `Slot` whose package this build lacks: a service list that holds it does not start.
template <class Slot>
class MissingPackageConfig : public Slot {
public:
    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services&) final {
        return std::make_unique<NullServiceInitializer>(this->MissingPackages());
    }
};

}  // namespace Zorvane::Internal
