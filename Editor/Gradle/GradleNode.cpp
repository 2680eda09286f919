/*
 * Edits and searches the tree of a Gradle file. The searches by text or name look only at a
 * block's direct children; a path descends one block per part. Replacing changes a line in place,
 * while appending goes through one function that also sets the parent.
 */
#include "Editor/Gradle/GradleNode.h"

#include <algorithm>
#include <ranges>

#include "Engine/Core/Log.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

/// The first content line among `nodes` whose text fits, or null.
GradleContentNode* FindContent(auto&& nodes, const std::function<bool(const std::string&)>& fits) {
    for (const auto& node : nodes) {
        if (auto* line = dynamic_cast<GradleContentNode*>(node.get()); line && fits(line->Name())) {
            return line;
        }
    }
    return nullptr;
}

GradleContentNode* Replace(IGradleNode& block, std::string_view start, const std::string& value) {
    auto* line = FindContent(block.Children(), [&](const std::string& text) { return text.starts_with(start); });
    if (line) {
        line->SetContent(value);
    }
    return line;
}

}  // namespace

bool GradleNode::ReplaceContentStartsWith(std::string_view pattern, const std::string& value) {
    return Replace(*this, pattern, value) != nullptr;
}

// Null does not always mean failure. With the pattern "minSdk " and the value "minSdkVersion 24",
// a block that already holds exactly that value has no line to replace, and the append then
// declines the duplicate.
GradleContentNode* GradleNode::ReplaceContentOrAddStartsWith(std::string_view pattern, const std::string& value) {
    GradleContentNode* line = Replace(*this, pattern, value);
    return line ? line : GradleNodeExtensions::AppendContentNode(*this, value);
}

namespace GradleNodeExtensions {

// Content and comment nodes derive from the block class, so a cast to that class would accept them
// too. Ruling out both is what identifies a block.
bool IsBlock(const IGradleNode& node) {
    return !dynamic_cast<const GradleContentNode*>(&node) && !dynamic_cast<const GradleCommentNode*>(&node);
}

IGradleNode* TryGetNode(IGradleNode& node, std::string_view path) {
    IGradleNode* current = &node;
    for (const auto part : std::views::split(path, '/')) {
        const std::string_view name(part.begin(), part.end());
        // Empty parts stay on the current block, so "/android//defaultConfig" finds the same block
        // as "android/defaultConfig", and an empty path answers the starting node.
        current = name.empty() ? current : FindChildNodeByName(*current, name);
        if (!current) {
            Log::Info("Can't find Node:{}", name);
            break;
        }
    }
    return current;
}

IGradleNode* FindChildNodeByName(IGradleNode& node, std::string_view name) {
    const auto& children = node.Children();
    const auto found =
        std::ranges::find_if(children, [&](const auto& child) { return IsBlock(*child) && child->Name() == name; });
    return found == children.end() ? nullptr : found->get();
}

GradleContentNode* AppendContentNode(IGradleNode& node, const std::string& content) {
    if (FindContent(node.Children(), [&](const std::string& text) { return text == content; })) {
        Log::Info("GradleContentNode with {} already exists!", content);
        return nullptr;
    }
    // The cast is valid because the reference that comes back is to the very node made here.
    return static_cast<GradleContentNode*>(&AppendChildNode(node, std::make_unique<GradleContentNode>(content, &node)));
}

// Searches from the end, so of several matching lines the last one goes.
bool RemoveContentNode(IGradleNode& node, std::string_view contentPattern) {
    const auto* line = FindContent(std::views::reverse(node.Children()), [&](const std::string& text) {
        return text.find(contentPattern) != std::string::npos;
    });
    // Compares addresses, not text, so an equal line elsewhere in the block stays. Without a match
    // the pointer is null, no child equals it, and the answer is false.
    return std::erase_if(node.Children(), [line](const auto& child) { return child.get() == line; }) > 0;
}

IGradleNode& AppendChildNode(IGradleNode& node, std::unique_ptr<IGradleNode> child) {
    // The parent is set first, as the pointer is empty once it has been moved into the list.
    child->SetParent(&node);
    return *node.Children().emplace_back(std::move(child));
}

void Each(IGradleNode& node, const std::function<void(IGradleNode&)>& action) {
    // Runs before the loop starts, so the action may change the children of the node it receives.
    // Adding to or removing from the parent's children would invalidate the loop one level up.
    action(node);
    for (const auto& child : node.Children()) {
        Each(*child, action);
    }
}

}  // namespace GradleNodeExtensions
}  // namespace Zorvane::Internal
