/*
 * Checks the tree that is built from logs of plays and the viewer that walks it. Each line of a
 * log is one play, cut into steps of two characters, and plays with the same beginning share nodes
 * that count them and their endings. Trees are compared as one-line outlines. Merging also joins
 * nodes reached by the same steps in another order, and the viewer tests move through such a tree
 * and put labels in the scene.
 */
#include <fmt/ranges.h>

#include "Editor/EditorTypes.h"
#include "Editor/PlayLog/PlayTrackerAnalyzer.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Runtime/RuntimeTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;
using Internal::PlayTrackerAnalyzerConfig;
using Internal::PlayTrackerNodeView;

namespace {

/// A tree as "code plays/completed/failed/quit (children)".
std::string Outline(const IPlayTrackerNode& node) {
    std::vector<std::string> children;
    for (const auto& child : node.Children()) {
        children.push_back(Outline(*child));
    }
    // The root's step has an empty text, so the outline of a whole tree starts with a space.
    return fmt::format("{} {}/{}/{}/{}", node.Step().raw, node.Count(), node.CompleteCount(), node.FailCount(),
                       node.QuitCount()) +
           (children.empty() ? "" : fmt::format(" ({})", fmt::join(children, ", ")));
}

class PlayLogTest : public RuntimeTest {
protected:
    // Comes before any Spawn, which has to find the editor's types by name.
    PlayLogTest() { RegisterEditorTypes(); }

    PlayTrackerAnalyzerConfig& PlayLog(std::string_view text, bool merge = false) {
        // The doubled braces are literal ones for fmt. Each call rewrites plays.txt, so a log made
        // earlier in the test is gone from the disk.
        return Spawn(fmt::format(R"({{"PlayTrackerAnalyzerConfig": {{"_path": "{}", "_uniqueNodes": {}}}}})",
                                 folder.Write("plays.txt", text).string(), merge))
            .RequireComponent<PlayTrackerAnalyzerConfig>();
    }

    TemporaryFolder folder;
};

TEST_F(PlayLogTest, EveryPlayCountsAlsoARepeatedOrAShorterOne) {
    const auto root = PlayLog("ab.C\nab.C\r\n\nabac.F\nabx\r\n.Q").GetRootNode();
    // The empty line is no play, which leaves 5. The odd x of "abx" is dropped, so that play ends
    // at ab and counts there: ab has 4 plays, but its children only 3.
    EXPECT_EQ(Outline(*root), " 5/2/1/1 (ab 4/2/1/0 (.C 2/2/0/0, ac 1/0/1/0 (.F 1/0/1/0)), .Q 1/0/0/1)");

    const auto& won = *root->Children()[0]->Children()[0];
    EXPECT_EQ(won.Step(), (PlayTrackerStep{{10, 11}, ".C"}));
    EXPECT_EQ(won.Depth(), 2);
    EXPECT_EQ(root->Children()[0]->Step().text, "Move");
    EXPECT_EQ(root->Children()[1]->Step().position, Vector2Int(0));
    // One call for each node: the root, ab, its .C, ac, its .F, and .Q.
    EXPECT_THAT(Logged(LogLevel::Info), ElementsAre("DFS calls: 6"));
}

TEST_F(PlayLogTest, MergingGivesReorderedPlaysOneContinuationAndCountsEachPlayOnce) {
    const char* plays = "abcdef.C\ncdabef.C\ncdabef.F\nabefcd.Q\n";
    EXPECT_EQ(Outline(*PlayLog(plays).GetRootNode()),
              " 4/2/1/1 (ab 2/1/0/1 (cd 1/1/0/0 (ef 1/1/0/0 (.C 1/1/0/0)), ef 1/0/0/1 (cd 1/0/0/1 (.Q 1/0/0/1))), "
              "cd 2/1/1/0 (ab 2/1/1/0 (ef 2/1/1/0 (.C 1/1/0/0, .F 1/0/1/0))))");

    const auto merged = PlayLog(plays, true).GetRootNode();
    // Three nodes are reached by ab, cd and ef in some order, so each gets the same endings,
    // filled in at {0}. The ef nodes show 3 plays under a parent with 1 or 2, because they now
    // count plays that came by the other order too. The root still counts 4.
    EXPECT_EQ(Outline(*merged), fmt::format(" 4/2/1/1 (ab 2/1/0/1 (cd 1/1/0/0 (ef 3/2/1/0 {0}), ef 1/0/0/1 (cd 1/0/0/1 "
                                            "{0})), cd 2/1/1/0 (ab 2/1/1/0 (ef 3/2/1/0 {0})))",
                                            "(.C 2/2/0/0, .F 1/0/1/0, .Q 1/0/0/1)"));
    // Names the steps taken so far without regard to their order, here for cd followed by ab.
    EXPECT_EQ(merged->Children()[1]->Children()[0]->Hash(), "ab|cd");
    EXPECT_THAT(Logged(LogLevel::Info), IsSupersetOf({"Combine calls: 2", "Removed nodes: 2"}));
}

TEST_F(PlayLogTest, TheLongestPlaysMergeAndALongerLineOrAMissingFileIsAnError) {
    const std::string rest(3996, 'e');
    EXPECT_EQ(PlayLog("abcd" + rest + "\ncdab" + rest, true).GetRootNode()->Count(), 2);

    const auto& config = PlayLog(std::string(1'000'000, 'a'));
    EXPECT_EQ(config.GetRootNode(), nullptr);
    std::filesystem::remove(folder.Path() / "plays.txt");
    // The file is gone by now, which has to end in logged errors and not in an exception.
    config.VerifyData();
    EXPECT_THAT(Logged(LogLevel::Error),
                ElementsAre(HasSubstr("more than"), HasSubstr("plays.txt"), "Cannot load data"));
}

TEST_F(PlayLogTest, TheViewerWalksTheTreeAndNeverLosesItsPlace) {
    auto& analyzer = PlayTrackerAnalyzer::Create();
    // The editor's requests go out to the observer, which here sends them straight back to the
    // viewer. Without it they would not move the viewer in this test.
    analyzer.AddObserver(
        {.Undo = [&] { analyzer.Undo(); }, .Select = [&](const std::string& step) { analyzer.Select(step); }});
    analyzer.SetConfig(*PlayLog("ab.C").Config(), {}, {});

    // Going back from the root and choosing a step that does not exist must both leave the viewer
    // at the root, or choosing "ab" would fail.
    analyzer.UndoFromEditor();
    analyzer.SelectFromEditor("zz");
    analyzer.SelectFromEditor("ab");
    EXPECT_EQ(analyzer.CurrentNode()->Step().raw, "ab");
    analyzer.UndoFromEditor();
    EXPECT_EQ(analyzer.CurrentNode()->Step().text, "Root");

    // An empty configuration leaves no tree, so there is no current node, and moving must do no
    // harm.
    analyzer.SetConfig(PlayTrackerAnalyzerConfig::SerializableConfig(), {}, {});
    analyzer.Select("ab");
    analyzer.Undo();
    EXPECT_EQ(analyzer.CurrentNode(), nullptr);
}

TEST_F(PlayLogTest, LabelsNeedATemplateAndGoWithTheViewer) {
    auto& analyzer = PlayTrackerAnalyzer::Create();
    // A label cannot be made before a template is set, and the call says so by throwing.
    EXPECT_THAT([&] { analyzer.ShowNode({}, "50%"); }, ThrowsWith("no template"));

    const Color red{1, 0, 0};
    analyzer.SetConfig(*PlayLog("ab.C").Config(), {}, red);
    analyzer.SetLabelTemplate(
        Resources::LoadTemplate("ZV/Prefabs/Auxiliary/PlayTrackerNodeView").RequireComponent<PlayTrackerNodeView>());
    analyzer.ShowNode({1, 2, 0}, "50%");
    const Engine::Ref label = Scene::FindComponent<PlayTrackerNodeView>();
    EXPECT_EQ(label->Content(), "50%");
    EXPECT_EQ(label->TextColor(), red);
    EXPECT_THAT(label->Owner().Position(), IsNear(Vector3(1, 2, 0)));

    // The labels go with the viewer's object. The step lets the scene carry out the removal before
    // it is searched.
    analyzer.Owner().Destroy();
    Step();
    EXPECT_EQ(Scene::FindComponent<PlayTrackerNodeView>(), nullptr);
}

}  // namespace
