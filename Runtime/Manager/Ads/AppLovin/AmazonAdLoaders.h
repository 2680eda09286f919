#pragma once

#include <any>
#include <memory>
#include <string>

#include "Engine/Core/Task.h"

namespace Zorvane::Internal {

/// Asks for a pre-bid before a full-screen ad is loaded.
class IAmazonAdLoader {
public:
    struct Bid {
        bool success = true;
        std::any response;  ///< The provider's own answer, or its error.
    };

    virtual ~IAmazonAdLoader() = default;

    virtual Engine::Task<Bid> Load() = 0;
};

class NullAmazonAdLoader final : public IAmazonAdLoader {
public:
    Engine::Task<Bid> Load() override { return Engine::FromResult(Bid()); }
};

/// Hands a provider's bid to an AppLovin unit. Only the first load asks for one.
class AppLovinAmazonAdLoader : public IAmazonAdLoader, public std::enable_shared_from_this<AppLovinAmazonAdLoader> {
public:
    Engine::Task<Bid> Load() override;

protected:
    using SetParameter = void (*)(const std::string& id, const std::string& name, const std::any& value);

    AppLovinAmazonAdLoader(std::string id, std::shared_ptr<IAmazonAdLoader> loader, SetParameter setParameter)
        : _id(std::move(id)), _loader(std::move(loader)), _setParameter(setParameter) {}

private:
    std::string _id;
    std::shared_ptr<IAmazonAdLoader> _loader;
    SetParameter _setParameter;
    bool _isFirstLoad = true;
};

class AppLovinInterstitialAmazonAdLoader final : public AppLovinAmazonAdLoader {
public:
    AppLovinInterstitialAmazonAdLoader(std::string id, std::shared_ptr<IAmazonAdLoader> loader);
};

class AppLovinRewardedAmazonAdLoader final : public AppLovinAmazonAdLoader {
public:
    AppLovinRewardedAmazonAdLoader(std::string id, std::shared_ptr<IAmazonAdLoader> loader);
};

}  // namespace Zorvane::Internal
