/*
 * Spawns figures from resource files written by the fixture and checks their animations, skins,
 * direction and atlas. The atlas, the skeleton and the cat refer to each other by file name, so
 * all of them are written before a test spawns anything. The tests then read the skeleton's pose
 * and slot pictures, which show what a renderer call really changed.
 */
#include "Runtime/Animation/ExtendSpineAtlasAsset.h"
#include "Runtime/Animation/MultiAnimationSkinRenderer.h"
#include "Tests/Support/Runtime/RuntimeTest.h"

using namespace Engine;
using namespace Zorvane;
using AnimationRendererExtensions::PlayAnimationAsync;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// An atlas asset whose atlas is gone for good once cleared.
class FragileAtlasAsset : public SpriteAtlasAsset {
    void Clear() override { _gone = true; }
    std::shared_ptr<const Atlas> GetAtlas(bool onlyMetaData) override {
        return _gone ? nullptr : SpriteAtlasAsset::GetAtlas(onlyMetaData);
    }

    bool _gone = false;
};

class AnimationRendererTest : public RuntimeTest {
protected:
    AnimationRendererTest() {
        // The atlas file names this type, so it has to be registered before the file is loaded.
        Type::Register<FragileAtlasAsset>();
        for (const std::string name : {"plain", "red", "cap"}) {
            WriteResource(name + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
        }
        // The prefix is cut from the names and other regions are left out, so "cat/coat" becomes
        // "coat" and "dog/coat" is gone.
        WriteResource("atlas.json", R"({"$type": "ExtendSpineAtlasAsset", "_regionPrefix": "cat/",
            "_atlasAsset": {"$type": "FragileAtlasAsset", "regions": {
                "cat/cap": "cap.svg", "cat/coat": "plain.svg", "cat/red": "red.svg", "dog/coat": "red.svg"}}})");
        // No region is called "hat", so that slot stays empty until a skin maps it to a picture.
        // The animation moves the body from 0 to 1 in one second, which makes its x equal to the
        // time played.
        WriteResource("skeleton.json", R"({"atlas": "atlas.json", "bones": {"Body": {}},
            "slots": {"Body": "coat", "Hat": {"bone": "Body", "attachment": "hat"}},
            "skins": {"red": {"coat": "red", "hat": "red"}, "capped": {"hat": "cap"}},
            "animations": {"run": {"Body": {"move": [[1, [1, 0], "Linear"]]}}}})");
        // Animations are played by the id "go". The name "run" belongs to the skeleton and is
        // refused as an id.
        WriteResource("Cat.json", R"({"SpineAnimationRenderer": {"_animation": ".", "_isReversedX": true, "_configs": [
                {"animation": "run", "config": {"$type": "ScriptableSpineAnimationConfigImpl", "_id": "go", "_isLoop": true}}]},
            "SkeletonAnimation": {"skeleton": "skeleton.json"}})");
    }

    // The given fields are laid over those of the included file, and an empty object leaves them
    // as they are.
    SpineAnimationRenderer& SpawnCat(const std::string& fields = "") {
        return Spawn(R"({"include": "Cat.json", "SpineAnimationRenderer": {)" + fields + "}}")
            .RequireComponent<SpineAnimationRenderer>();
    }

    static Skeleton& SkeletonOf(const Component& figure) {
        return figure.Owner().GetComponentInChildren<SkeletonAnimation>()->GetSkeleton();
    }

    // Lists the body first and the hat second, with an empty name for a slot without a picture.
    static std::vector<std::string> Pictures(const Component& figure) {
        std::vector<std::string> names;
        for (const std::size_t slot : {0, 1}) {
            const Sprite* picture = SkeletonOf(figure).Picture(slot);
            names.push_back(picture ? picture->Name() : "");
        }
        return names;
    }
};

TEST_F(AnimationRendererTest, AnAnimationCallsBackOnceWhetherItLoopsIsReplacedOrIsCleared) {
    auto& cat = SpawnCat();
    int calls = 0;
    EXPECT_TRUE(cat.PlayAnimation("go", [&] { ++calls; }));
    Advance(0.9f);
    EXPECT_EQ(calls, 0);
    // The loop has now ended three times, but the callback belongs to the first end only.
    Advance(2.5f);

    const auto replaced = PlayAnimationAsync(cat, "go");
    // Starting the same animation again completes the earlier wait with true, just as clearing
    // does further down.
    const auto cleared = PlayAnimationAsync(cat, "go");
    Advance(0.5f);
    EXPECT_TRUE(replaced.Result());
    EXPECT_FALSE(cleared.IsCompleted());
    EXPECT_TRUE(cat.ClearAnimation("go"));
    EXPECT_TRUE(cleared.Result());
    // Clearing also puts the body back, which was halfway at 0.5.
    EXPECT_EQ(SkeletonOf(cat).Pose()[0].position.x, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(PlayAnimationAsync(cat, "run").Result());
    EXPECT_FALSE(cat.ClearAnimation("run"));
}

TEST_F(AnimationRendererTest, SkinsCombineInOrderAndOneThatIsMissingSpoilsTheList) {
    auto& cat = SpawnCat(R"("_skins": ["red", "wig"])");
    // The skin "wig" does not exist, so not even "red" is applied.
    EXPECT_THAT(cat.Skins(), IsEmpty());
    // SetSkin does not take the names of the skeleton's skins. SetSkins and SetSkinName do.
    EXPECT_FALSE(cat.SetSkin("red"));
    EXPECT_THAT(Pictures(cat), ElementsAre("plain", ""));

    cat.SetSkins({"red", "capped"});
    // Both skins set the hat, and the later one wins, while the coat still comes from "red".
    EXPECT_THAT(Pictures(cat), ElementsAre("red", "cap"));
    EXPECT_EQ(SkeletonOf(cat).GetSkin().name, "_mixed-skin");

    cat.SetSkinName("capped");
    // A single name replaces the whole list, so the coat returns to its default.
    EXPECT_THAT(Pictures(cat), ElementsAre("plain", "cap"));
    EXPECT_THAT(cat.Skins(), ElementsAre("capped"));
    EXPECT_EQ(cat.Skin(), "");
    EXPECT_THAT(cat.AvailableSkins(), ElementsAre("red", "capped"));
}

TEST_F(AnimationRendererTest, ReversedArtworkIsMirroredForTheRightAndOnlySidewaysCounts) {
    auto& cat = SpawnCat();
    cat.SetDirection(MoveDirection::Right);
    // Neither up nor an empty direction says anything about the side, so the figure stays
    // mirrored.
    cat.SetDirection(MoveDirection::Up);
    cat.SetDirection(std::nullopt);
    EXPECT_EQ(SkeletonOf(cat).ScaleX(), -1);
    cat.SetDirection(MoveDirection::Left);
    EXPECT_EQ(SkeletonOf(cat).ScaleX(), 1);
}

TEST_F(AnimationRendererTest, AMultiSkinRendererHandsItsVisibilityAndManualSteppingToEachNewSkin) {
    auto& figure = Spawn(R"({"MultiAnimationSkinRenderer": {"_configs": [
        {"$type": "ScriptableSpineAnimationSkinConfigImpl", "_id": "a", "_renderer": "Cat.json", "_skin": "red"},
        {"$type": "ScriptableSpineAnimationSkinConfigImpl", "_id": "b", "_renderer": "Cat.json", "_skins": ["capped"]}]}})")
                       .RequireComponent<MultiAnimationSkinRenderer>();
    // Set while there is no renderer yet, so both values have to be kept for the skins that
    // follow.
    figure.SetVisible(false);
    figure.SetUpdateInterval(0.1f);
    EXPECT_FALSE(figure.PlayAnimation("go", nullptr));
    EXPECT_FALSE(figure.SetSkin("c"));
    EXPECT_TRUE(figure.SetSkin("a"));
    EXPECT_THAT(Pictures(figure), ElementsAre("red", "red"));
    EXPECT_TRUE(figure.SetSkin("b"));
    EXPECT_TRUE(figure.PlayAnimation("go", nullptr));
    Advance(0.5f);
    // The figure of skin "a" must be gone, or its child would be counted as well.
    ASSERT_EQ(figure.Owner().ChildCount(), 1);
    EXPECT_THAT(Pictures(figure), ElementsAre("plain", "cap"));
    EXPECT_FALSE(figure.Owner().GetComponentInChildren<SkeletonRenderer>()->IsEnabled());

    // Each call plays at most one interval and keeps the rest. From 0.25 it plays 0.1 and keeps
    // 0.15, then plays 0.1 and keeps 0.05, which is too little for a third step. Starting at 0.1
    // also shows that the half second above did not move the figure.
    for (const auto& [delta, x] : {std::pair(0.25f, 0.1f), {0, 0.2f}, {0, 0.2f}}) {
        figure.ProcessUpdate(delta);
        EXPECT_NEAR(SkeletonOf(figure).Pose()[0].position.x, x, 1e-5f);
    }

    EXPECT_TRUE(figure.SetSkin(""));
    // The empty id removes the current skin, and there is none left to remove the second time.
    EXPECT_FALSE(figure.SetSkin(""));
    EXPECT_EQ(figure.Renderer(), nullptr);
}

TEST_F(AnimationRendererTest, AFilteredAtlasIsKeptUntilTheWrappedOneIsGone) {
    const auto asset = Resources::Load<ExtendSpineAtlasAsset>("atlas.json");
    EXPECT_THAT(asset->RegionList(), ElementsAre("cap", "coat", "red"));
    const auto first = asset->GetAtlas(false);
    // The same pointer comes back, so the filtered atlas is not built anew for each call.
    EXPECT_EQ(asset->GetAtlas(false), first);
    asset->Clear();
    // The first atlas is still held here, yet it must not be handed out once the wrapped asset has
    // none. The second call checks that this lasts.
    EXPECT_EQ(asset->GetAtlas(false), nullptr);
    EXPECT_EQ(asset->GetAtlas(false), nullptr);
}

}  // namespace
