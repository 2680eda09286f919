/*
 * Checks that the iOS project takes a plain name and a network update without writing a file, and
 * that it throws for a locale or an icon.
 */
#include "Editor/Project/IosProject.h"
#include "Tests/Support/EngineTest.h"

namespace {

TEST(IosProjectTest, ItWritesNothingAndRefusesLocalesAndIcons) {
    const TemporaryFolder folder;
    Zorvane::Internal::IosProject project(folder.Path(), nullptr);
    project.UpdateSkAdNetwork();
    project.SetAppName("Plumwick");
    EXPECT_THAT([&] { project.SetAppName("Pflaume", "de"); }, ThrowsWith("Not implemented"));
    EXPECT_THAT([&] { project.SetAppIcon({}); }, ThrowsWith("Not implemented"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
