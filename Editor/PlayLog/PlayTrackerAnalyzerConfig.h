#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Editor/PlayLog/PlayTree.h"
#include "Engine/Scene/Component.h"
#include "Runtime/Manager/Entity/IEntityConfig.h"

namespace Zorvane {

class IPlayTrackerAnalyzerConfig {
public:
    virtual ~IPlayTrackerAnalyzerConfig() = default;

    /// Null when the log could not be read.
    virtual std::shared_ptr<IPlayTrackerNode> RootNode() const = 0;
};

using IPlayTrackerAnalyzerConfigFactory = IConfigFactory<IPlayTrackerAnalyzerConfig>;

namespace Internal {

/// Names a play log: a text file with the trail of one play, as the play tracker reports it, on each line. The file is
/// read anew for every tree.
class PlayTrackerAnalyzerConfig : public Engine::Component, public IPlayTrackerAnalyzerConfigFactory {
public:
    struct SerializableConfig : IPlayTrackerAnalyzerConfig {
        std::shared_ptr<IPlayTrackerNode> RootNode() const override { return rootNode; }

        std::shared_ptr<IPlayTrackerNode> rootNode;
    };

    static void Describe(Engine::TypeBuilder<PlayTrackerAnalyzerConfig>& type);

    std::shared_ptr<IPlayTrackerAnalyzerConfig> Config() const override;

    /// Null without a path, and after an error, which is logged.
    std::shared_ptr<IPlayTrackerNode> GetRootNode() const;

    /// For designers: logs an error when there is no tree.
    void VerifyData() const;

private:
    std::optional<std::vector<PlayCodes>> ReadData() const;

    std::string _path;
    bool _uniqueNodes = false;  ///< Merge the nodes that are reached by the same steps.
};

}  // namespace Internal
}  // namespace Zorvane
