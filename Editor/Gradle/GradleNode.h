#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zorvane::Internal {

/// A block, a content line or a comment line of a Gradle file. A block owns its children.
class IGradleNode {
public:
    using Nodes = std::vector<std::unique_ptr<IGradleNode>>;

    virtual ~IGradleNode() = default;

    virtual const std::string& Name() const = 0;

    /// Null for the root. Appending a node to a block makes that block its parent.
    virtual IGradleNode* Parent() const = 0;
    virtual void SetParent(IGradleNode* parent) = 0;

    virtual Nodes& Children() = 0;
    virtual const Nodes& Children() const = 0;
};

class GradleContentNode;

/// A block. Its name is what stands before its opening brace.
class GradleNode : public IGradleNode {
public:
    GradleNode(std::string name, IGradleNode* parent) : _name(std::move(name)), _parent(parent) {}

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    IGradleNode* Parent() const override { return _parent; }
    void SetParent(IGradleNode* parent) override { _parent = parent; }
    Nodes& Children() override { return _children; }
    const Nodes& Children() const override { return _children; }

    /// Replaces the block's first content line that begins with `pattern`. False when there is none.
    bool ReplaceContentStartsWith(std::string_view pattern, const std::string& value);

    /// The same, but without such a line it does what `AppendContentNode` does.
    GradleContentNode* ReplaceContentOrAddStartsWith(std::string_view pattern, const std::string& value);

private:
    std::string _name;
    IGradleNode* _parent;
    Nodes _children;
};

/// One line of code; more when a quoted text or a block comment in it runs on.
class GradleContentNode final : public GradleNode {
public:
    using GradleNode::GradleNode;

    void SetContent(std::string content) { SetName(std::move(content)); }
};

class GradleCommentNode final : public GradleNode {
public:
    using GradleNode::GradleNode;

    /// All that follows the two slashes, not trimmed.
    const std::string& GetComment() const { return Name(); }
};

namespace GradleNodeExtensions {

bool IsBlock(const IGradleNode& node);

/// The block at a path such as "android/defaultConfig". A missing one is logged, and answers null.
IGradleNode* TryGetNode(IGradleNode& node, std::string_view path);

/// The first child block of that name, or null.
IGradleNode* FindChildNodeByName(IGradleNode& node, std::string_view name);

/// A line that the block already has is logged, and answers null.
GradleContentNode* AppendContentNode(IGradleNode& node, const std::string& content);

/// Removes the last content line that holds `contentPattern`, if there is one.
bool RemoveContentNode(IGradleNode& node, std::string_view contentPattern);

/// Also makes `node` the child's parent.
IGradleNode& AppendChildNode(IGradleNode& node, std::unique_ptr<IGradleNode> child);

/// Visits the node and all below it, parents first.
void Each(IGradleNode& node, const std::function<void(IGradleNode&)>& action);

}  // namespace GradleNodeExtensions
}  // namespace Zorvane::Internal
