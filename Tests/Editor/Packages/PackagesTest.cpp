/*
 * Checks how packages are installed, removed and detected, without a real package manager. The
 * fixture's manager writes each request into a list and finishes it a little later, so the tests
 * can see both the text of the requests and their order. Detection is tried on a manifest in a
 * temporary folder, and the last test covers packages that are given no manager.
 */
#include "Editor/Packages/ManifestPackageEntry.h"
#include "Engine/Core/Time.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;
using Internal::ManifestPackage;

namespace {

class PackagesTest : public EngineTest {
protected:
    // Takes the text by value, since the coroutine still needs it after the delay, when the
    // caller's temporary is gone. The call is noted before the delay, so the list shows what was
    // started, not what succeeded.
    Task<> Record(std::string call) {
        calls.push_back(call);
        co_await Time::Delay(1);
        if (call.ends_with("broken")) {
            throw std::runtime_error("No such package");
        }
    }

    std::vector<std::string> calls;
    Internal::PackageManager manager{
        .gitHost = "https://git.example.org/",
        .add = [this](std::string_view id) { return Record(fmt::format("add {}", id)); },
        .remove = [this](std::string_view id) { return Record(fmt::format("remove {}", id)); }};
};

TEST_F(PackagesTest, EachKindIsAddedByItsIdentifierAndRemovedByItsId) {
    const auto catalogue = ManifestPackage::Catalogue(manager, [](const std::string&) { return "mirror/sdk"; });
    const ManifestPackageEntry group(
        "Mixed", {catalogue.at("com.google.ads.admob"), catalogue.at("com.google.firebase.app"),
                  catalogue.at("com.zorvane.adjust"), ManifestPackage::CreateVfxPackage("sparks", true, manager)});
    EXPECT_FALSE(group.IsInstalled());
    EXPECT_TRUE(group.IsLatest());

    Await(group.Install());
    Await(group.Uninstall());
    // A registry package is added as id@version, one from git by its address and version, and the
    // local ones by file path. Removal needs just the id, so "sparks" loses its folder. Both
    // directions keep the group's order.
    EXPECT_THAT(
        calls, ElementsAre("add com.google.ads.admob@9.4.0", "add https://git.example.org/mirror/sdk.git#12.2.0",
                           "add file:../extension/com.zorvane.adjust", "add file:../extension/vfx/sparks",
                           "remove com.google.ads.admob", "remove com.google.firebase.app", "remove com.zorvane.adjust",
                           "remove sparks"));
}

TEST_F(PackagesTest, AGroupGoesOneByOneAndStopsAtTheFirstFailure) {
    ManifestPackageEntry::Packages packages;
    for (const char* id : {"first", "broken", "third"}) {
        packages.push_back(ManifestPackage::CreateExtensionPackage(id, false, manager));
    }
    // The entry is a temporary that is gone after this line, while its task runs on.
    const Task<> install = ManifestPackageEntry("Group", packages).Install();
    // Install starts the first package at once, and the second has to wait for it.
    EXPECT_THAT(calls, SizeIs(1));
    EXPECT_THAT([&] { Await(install); }, ThrowsWith("No such package"));
    // The second package failed, so the third was never asked for.
    EXPECT_THAT(calls, SizeIs(2));
    EXPECT_THAT(TakeExceptions(), ElementsAre("No such package"));
}

TEST_F(PackagesTest, TheDetectorReadsTheManifestEachTimeAndMatchesPartsOfIds) {
    const TemporaryFolder project;
    // Made once and asked three times, with the manifest missing, without a match and with one. A
    // missing file means not found, and "com.zorvane.admob" matches inside
    // "com.zorvane.admobadapters".
    const auto detect = ManifestPackageEntry::CreateManifestDetector("com.zorvane.admob", project.Path());
    EXPECT_FALSE(detect());
    project.Write("Packages/manifest.json", R"({"com.zorvane.adjust": "1"})");
    EXPECT_FALSE(detect());
    project.Write("Packages/manifest.json", R"({"com.zorvane.admobadapters": "1"})");
    EXPECT_TRUE(detect());
}

}  // namespace

TEST_F(PackagesTest, WithoutAnEditorAGroupInstallsAtOnceAndNothingIsFound) {
    const ManifestPackageEntry group("Extensions",
                                     {ManifestPackage::CreateExtensionPackage("com.zorvane.adjust", false),
                                      ManifestPackage::CreateRegistryPackage("sdk", "1.0", false, true)});
    // With no manager passed there is nothing to wait for, so the tasks are complete on return.
    EXPECT_TRUE(group.Install().IsCompleted());
    EXPECT_TRUE(group.Uninstall().IsCompleted());

    EXPECT_THAT(EditorUtils::FindAssets<std::string>(), IsEmpty());
    EXPECT_EQ(EditorUtils::LoadAsset<std::string>("0123"), nullptr);
    EXPECT_EQ(EditorUtils::GuidToAssetPath("0123"), std::nullopt);
    const auto played = EditorUtils::PlayScene<SceneObject>("Scenes/Main");
    ASSERT_TRUE(played.IsCompleted());
    EXPECT_FALSE(played.Result());
}
