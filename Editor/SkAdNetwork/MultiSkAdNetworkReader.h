#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Editor/SkAdNetwork/SkAdNetworkReader.h"

namespace Zorvane::Internal {

/// Several lists as one, each identifier in the place where it first appears.
class MultiSkAdNetworkReader final : public ISkAdNetworkReader {
public:
    using Items = std::vector<std::shared_ptr<ISkAdNetworkReader>>;

    explicit MultiSkAdNetworkReader(Items items) : _items(std::move(items)) {}

    /// Over all the built-in lists.
    static MultiSkAdNetworkReader General(const SkAdNetworkSettings& settings);

    /// A list that fails is logged, and the next follows.
    Engine::Task<> Fetch() override;
    std::vector<std::string> Read() const override;

private:
    Items _items;
};

}  // namespace Zorvane::Internal
