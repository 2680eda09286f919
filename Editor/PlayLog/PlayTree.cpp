#include "Editor/PlayLog/PlayTree.h"

#include <algorithm>
#include <map>
#include <span>

#include "Engine/Core/Log.h"
#include "Runtime/Manager/Analytics/Trackers/PlayTrackerExtensions.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

using Nodes = IPlayTrackerNode::Nodes;

/// A shorter hash belongs to a shallower node.
struct StringCompareByLength {
    bool operator()(const std::string& a, const std::string& b) const {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
};

/// Every node of the tree is made here.
PlayTrackerNode& Editable(const std::shared_ptr<IPlayTrackerNode>& node) {
    return static_cast<PlayTrackerNode&>(*node);
}

PlayTrackerStep ParseStep(const std::string& raw, Vector2Int previousPosition) {
    const auto cell = PlayTrackerExtensions::ParsePositionSquared(raw);
    return cell.Success() ? PlayTrackerStep{cell.Value(), "Move", raw} : PlayTrackerStep{previousPosition, raw, raw};
}

/// A hash is the codes in ascending order, with "|" between them.
std::string HashWith(std::string hash, const std::string& code) {
    for (std::size_t place = 0; place < hash.size(); place += code.size() + 1) {
        if (hash.compare(place, code.size(), code) >= 0) {
            return hash.insert(place, code + '|');
        }
    }
    return hash.empty() ? code : hash + '|' + code;
}

/// Adds each subtree's counts to its root's, and answers how many nodes it has.
int DfsStats(PlayTrackerNode& node) {
    int visited = 1;
    for (const auto& child : node.Children()) {
        visited += DfsStats(Editable(child));
        node.AddCounts(*child);
    }
    return visited;
}

class TreeBuilder {
public:
    std::shared_ptr<IPlayTrackerNode> Build(const std::vector<PlayCodes>& plays, bool uniqueNodes) {
        for (const PlayCodes& play : plays) {
            AddPlay(play);
        }
        Log::Info("DFS calls: {0}", DfsStats(*_root));
        if (uniqueNodes) {
            ShareContinuations();
            Log::Info("Combine calls: {0}", _combineCalls);
            Log::Info("Removed nodes: {0}", _removedNodes);
        }
        return _root;
    }

private:
    void AddPlay(const PlayCodes& codes) {
        PlayTrackerNode* node = _root.get();
        for (const std::string& code : codes) {
            node = &Follow(*node, code);
        }
        node->CountEnding();
    }

    /// The child for that code, made when no play has gone that way yet.
    PlayTrackerNode& Follow(PlayTrackerNode& parent, const std::string& code) {
        const PlayTrackerStep step = ParseStep(code, parent.Step().position);
        if (const auto known = std::ranges::find(parent.Children(), step, &IPlayTrackerNode::Step);
            known != parent.Children().end()) {
            return Editable(*known);
        }
        const auto child =
            std::make_shared<PlayTrackerNode>(_nextId++, HashWith(parent.Hash(), code), step, parent.Depth() + 1);
        _hashToNodes[child->Hash()].push_back(child);
        parent.AddChild(child);
        return *child;
    }

    /// From the top down, so that what lies below a set is still a tree when its turn comes, and counts only once.
    void ShareContinuations() {
        for (const auto& [hash, nodes] : _hashToNodes) {
            if (nodes.size() > 1) {
                const Nodes shared = CombineChildren(nodes);
                for (const auto& node : nodes) {
                    Editable(node).SetChildren(shared);
                }
            }
        }
    }

    /// One node for each distinct step among the parents' children, in the order of first appearance.
    Nodes CombineChildren(const Nodes& parents) {
        std::vector<Nodes> groups;
        for (const auto& parent : parents) {
            for (const auto& child : parent->Children()) {
                const auto group =
                    std::ranges::find(groups, child->Step(), [](const Nodes& same) { return same.front()->Step(); });
                (group == groups.end() ? groups.emplace_back() : *group).push_back(child);
            }
        }
        Nodes combined;
        for (const Nodes& group : groups) {
            combined.push_back(CombineNodes(group));
        }
        return combined;
    }

    /// Folds nodes of one step, and their subtrees, into the first.
    std::shared_ptr<IPlayTrackerNode> CombineNodes(const Nodes& nodes) {
        if (nodes.size() > 1) {
            ++_combineCalls;
            PlayTrackerNode& first = Editable(nodes.front());
            first.SetChildren(CombineChildren(nodes));
            for (const auto& other : std::span(nodes).subspan(1)) {
                first.AddCounts(*other);
                std::erase(_hashToNodes.at(other->Hash()), other);
                ++_removedNodes;
            }
        }
        return nodes.front();
    }

    std::shared_ptr<PlayTrackerNode> _root =
        std::make_shared<PlayTrackerNode>(0, "", PlayTrackerStep{.text = "Root"}, 0);
    std::map<std::string, Nodes, StringCompareByLength> _hashToNodes;
    int _nextId = 1;
    int _combineCalls = 0;
    int _removedNodes = 0;
};

}  // namespace

std::shared_ptr<IPlayTrackerNode> BuildPlayTree(const std::vector<PlayCodes>& plays, bool uniqueNodes) {
    return TreeBuilder().Build(plays, uniqueNodes);
}

}  // namespace Zorvane::Internal
