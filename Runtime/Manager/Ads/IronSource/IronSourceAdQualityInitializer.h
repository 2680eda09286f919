#pragma once

#include <string>

#include "Runtime/Core/ServiceConfig.h"

namespace Zorvane {

/// Starts the monitoring of ad quality.
class IIronSourceAdQualityInitializer {
public:
    virtual ~IIronSourceAdQualityInitializer() = default;

    virtual Engine::Task<> Initialize(std::string appKey, float timeOut) = 0;
};

namespace Internal {

/// This build carries no ad-quality SDK, so there is nothing to start.
class IronSourceAdQualityInitializer final : public IIronSourceAdQualityInitializer {
public:
    static void Describe(Engine::TypeBuilder<IronSourceAdQualityInitializer>& type) {
        type.Base<IIronSourceAdQualityInitializer>();
    }

    Engine::Task<> Initialize(std::string, float) override { return {}; }
};

/// Every service list holds one.
class IronSourceAdQualityInitializerConfig final : public IServiceConfig {
public:
    const Engine::Type& Service() const override { return Engine::TypeOf<IIronSourceAdQualityInitializer>(); }

    std::unique_ptr<IServiceInitializer> CreateInitializer(const Services&) override {
        return std::make_unique<ServiceInitializer>(std::make_shared<IronSourceAdQualityInitializer>());
    }
};

}  // namespace Internal
}  // namespace Zorvane
