#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"

namespace Zorvane {

/// One step of a play: a move to a cell, or an event at the cell last moved to.
struct PlayTrackerStep {
    Engine::Vector2Int position{0};  ///< A cell, each axis 0 to 61.
    std::string text;                ///< "Move", "Root", or an event's code.
    std::string raw;                 ///< The code as it was read.

    bool operator==(const PlayTrackerStep& other) const { return position == other.position && text == other.text; }
};

/// One sequence of steps, and what became of the plays that began with it. After merging, nodes share children.
class IPlayTrackerNode {
public:
    using Nodes = std::vector<std::shared_ptr<IPlayTrackerNode>>;

    virtual ~IPlayTrackerNode() = default;

    virtual int Id() const = 0;

    /// Equal for the nodes that are reached by the same codes, in whatever order.
    virtual const std::string& Hash() const = 0;

    virtual const Nodes& Children() const = 0;
    virtual int Depth() const = 0;
    virtual int Count() const = 0;
    virtual int CompleteCount() const = 0;
    virtual int FailCount() const = 0;
    virtual int QuitCount() const = 0;
    virtual const PlayTrackerStep& Step() const = 0;
    virtual void AddChild(std::shared_ptr<IPlayTrackerNode> node) = 0;
};

namespace Internal {

class PlayTrackerNode final : public IPlayTrackerNode {
public:
    PlayTrackerNode(int id, std::string hash, PlayTrackerStep step, int depth);

    int Id() const override { return _id; }
    const std::string& Hash() const override { return _hash; }
    const Nodes& Children() const override { return _children; }
    int Depth() const override { return _depth; }
    int Count() const override { return _count; }
    int CompleteCount() const override { return _completeCount; }
    int FailCount() const override { return _failCount; }
    int QuitCount() const override { return _quitCount; }
    const PlayTrackerStep& Step() const override { return _step; }
    void AddChild(std::shared_ptr<IPlayTrackerNode> node) override { _children.push_back(std::move(node)); }

    void SetChildren(Nodes children) { _children = std::move(children); }

    /// Counts a play whose last step is this one.
    void CountEnding();
    void AddCounts(const IPlayTrackerNode& other);

private:
    int _id;  ///< Unique in its tree.
    std::string _hash;
    PlayTrackerStep _step;
    int _depth;  ///< Steps from the root, which is 0.
    Nodes _children;
    int _count = 0;          ///< Plays whose last step is this one, with those of nodes combined into it.
    int _completeCount = 0;  ///< Plays, of `_count`, that ended completed.
    int _failCount = 0;      ///< Plays, of `_count`, that ended failed.
    int _quitCount = 0;      ///< Plays, of `_count`, that ended in a quit.
};

}  // namespace Internal
}  // namespace Zorvane
