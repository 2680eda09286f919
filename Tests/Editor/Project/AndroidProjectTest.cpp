/*
 * Runs the Android patcher against a small Gradle project in a temporary folder and compares the
 * resulting text, images and errors with what is expected. The fixture writes three starting
 * files, and a test then patches them as they are or puts its own text in their place. Failures
 * are checked by a snapshot of the whole folder taken before and after, so a half-finished write
 * shows up as well as a wrong message. The last two tests leave the folder alone and cover the
 * snapshot camera and the settings read from JSON.
 */
#include "Editor/Project/AndroidProject.h"
#include "Editor/Project/AppSettings.h"
#include "Editor/Project/SnapshotCamera.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/EditorSupport/AppIconView.h"
#include "Tests/Support/Runtime/RuntimeTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;
namespace fs = std::filesystem;

namespace {

constexpr const char* Strings = "src/main/res/values/strings.xml";
constexpr const char* Declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

// Pixel rows run from the bottom up, so the first 512 * 256 of the 512 * 512 pixels are the lower
// half. An icon that comes out flipped therefore shows blue at the top.
Texture2D RedAboveBlue() {
    Texture2D picture({512, 512}, Red);
    std::ranges::fill(picture.Pixels().first(std::size_t{512} * 256), Blue);
    return picture;
}

class AndroidProjectTest : public RuntimeTest {
protected:
    AndroidProjectTest() {
        // The lines end in \r\n but the last one has no end at all, so a patch has to close
        // "last=1" before it can add a line of its own.
        folder.Write("gradle.properties", "org.gradle.parallel=true\r\nlast=1");
        // multiDexEnabled starts as false, so enabling it has to replace an entry and not just add
        // one. The repositories block holds nested braces on one line and must survive the
        // rewrite.
        folder.Write("build.gradle",
                     "android {\n  defaultConfig {\n    multiDexEnabled false\n    minSdk 21\n  }\n}\n"
                     "repositories { maven { url 'https://example.org/m2' } }\n");
        folder.Write(Strings, "<resources><string name=\"app_name\">Old</string></resources>");
    }

    std::string Text(const fs::path& file) const { return ReadFile(folder.Path() / file); }

    // Folders are recorded too, with an empty text, so a folder created by an operation that then
    // failed makes two snapshots differ.
    std::map<fs::path, std::string> AllFiles() const {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            files[entry.path()] = entry.is_directory() ? "" : ReadFile(entry.path());
        }
        return files;
    }

    // The snapshot has to come first, because the matcher on the next line is what runs the
    // operation.
    void ExpectRefused(const std::function<void()>& operation, const std::string& message) {
        const auto before = AllFiles();
        EXPECT_THAT(operation, ThrowsWith(message));
        EXPECT_EQ(AllFiles(), before) << message;
    }

    // Must stay above project, whose initialiser reads the path: members are built in the order of
    // their declaration. Both exist before the constructor's body writes the files, so project is
    // made while the folder still lacks them.
    TemporaryFolder folder;
    Internal::AndroidProject project{folder.Path()};
};

TEST_F(AndroidProjectTest, AProjectIsPatchedAndASecondRunChangesNothing) {
    // Returns the folder's contents so that the outcome of a second run can be compared with that
    // of the first.
    const auto patch = [&] {
        project.DisableDexingArtifactTransform();
        project.EnableMultidex();
        project.FixPackageOptions();
        project.SetAppName("Plumwick");
        project.SetAppName("プラムウィック", "ja");
        project.SetAppName("Ameixa & Cia", "pt-BR");
        project.SetAppIcon(RedAboveBlue());
        return AllFiles();
    };
    // Narrowed before patching, so that a rewrite which creates the file afresh with default
    // permissions would be noticed below.
    fs::permissions(folder.Path() / "gradle.properties", fs::perms::owner_read | fs::perms::owner_write);
    const auto patched = patch();

    EXPECT_EQ(Text("gradle.properties"),
              "org.gradle.parallel=true\r\nlast=1\r\nandroid.enableDexingArtifactTransform=false\r\n")
        << "the file's own line ends";
    EXPECT_EQ(fs::status(folder.Path() / "gradle.properties").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // The build file is laid out anew and not edited in place: tabs, one entry to a line, a
    // leading line break and none at the end. multiDexEnabled has moved behind minSdk with its new
    // value.
    EXPECT_EQ(Text("build.gradle"),
              "\nandroid {\n\tdefaultConfig {\n\t\tminSdk 21\n\t\tmultiDexEnabled true\n\t}\n\tpackagingOptions {\n"
              "\t\texclude 'META-INF/kotlinx_coroutines_core.version'\n"
              "\t\texclude 'META-INF/kotlinx-serialization-core.kotlin_module'\n"
              "\t\texclude 'META-INF/kotlinx-serialization-json.kotlin_module'\n"
              "\t\texclude 'META-INF/okio.kotlin_module'\n\t}\n}\n"
              "repositories {\n\tmaven {\n\t\turl 'https://example.org/m2'\n\t}\n}");
    EXPECT_THAT(Text(Strings), HasSubstr(">Plumwick<"));
    EXPECT_THAT(Text("src/main/res/values-b+ja/strings.xml"), HasSubstr(">プラムウィック<"));
    // The ampersand is escaped for XML, and "pt-BR" turns into the folder suffix "b+pt+BR". One
    // side of the sum must be a std::string, as two character pointers cannot be added.
    EXPECT_EQ(Text("src/main/res/values-b+pt+BR/strings.xml"),
              Declaration +
                  std::string("<resources>\n    <string name=\"app_name\">Ameixa &amp; Cia</string>\n</resources>\n"));
    // Six densities with three images each make 18.
    EXPECT_EQ(std::ranges::count(patched, ".png", [](const auto& file) { return file.first.extension(); }), 18);
    // A repeat must not add the property, the excludes or the names twice, and must give the same
    // image bytes. EXPECT_TRUE keeps a failure from printing the contents of all those files.
    EXPECT_TRUE(patch() == patched);
}

TEST_F(AndroidProjectTest, TheGradleSettingEndsAsTheFilesLinesDoAndContinuesNoValue) {
    // A backslash at the end of a line in a properties file joins the next line to the value. The
    // empty line in the expected text takes up that continuation, so the new setting does not
    // become part of b.
    folder.Write("gradle.properties", "a=1\nb=one \\\n");
    project.DisableDexingArtifactTransform();
    EXPECT_EQ(Text("gradle.properties"), "a=1\nb=one \\\n\nandroid.enableDexingArtifactTransform=false\n");
}

TEST_F(AndroidProjectTest, EachIconHasItsSizeItsShapeAndThePictureUpright) {
    project.SetAppIcon(RedAboveBlue(), "en-US");
    // The columns are the density, the side of the legacy and round icons, and the side of the
    // adaptive foreground. They scale from 48 and 108 at mdpi: ldpi is 0.75 times that, 36 and 81,
    // and xxxhdpi four times, 192 and 432.
    const std::tuple<const char*, int, int> densities[] = {{"ldpi", 36, 81},     {"mdpi", 48, 108},
                                                           {"hdpi", 72, 162},    {"xhdpi", 96, 216},
                                                           {"xxhdpi", 144, 324}, {"xxxhdpi", 192, 432}};
    for (const auto& [density, size, adaptiveSize] : densities) {
        SCOPED_TRACE(density);
        const fs::path icons = folder.Path() / fmt::format("src/main/res/mipmap-b+en+US-{}", density);
        const auto legacy = Texture2D::Load(icons / "app_icon.png");
        const auto round = Texture2D::Load(icons / "app_icon_round.png");
        const auto adaptive = Texture2D::Load(icons / "ic_launcher_foreground.png");
        EXPECT_THAT((std::array{legacy.Size(), round.Size(), adaptive.Size()}),
                    ElementsAre(Vector2Int(size), Vector2Int(size), Vector2Int(adaptiveSize)));
        // Heights count from the bottom, so 0.7 lies in the red half and 0.3 in the blue one. The
        // third point is close to the upper left corner, which is clear in all three shapes.
        for (const Texture2D* icon : {&legacy, &round, &adaptive}) {
            EXPECT_EQ(icon->Sample({0.5f, 0.7f}), Red);
            EXPECT_EQ(icon->Sample({0.5f, 0.3f}), Blue);
            EXPECT_EQ(icon->Sample({0.04f, 0.96f}).a, 0);
        }
        // These points tell the shapes apart. (0.13, 0.87) is about 0.52 from the centre, outside
        // a circle of radius 0.5, yet the legacy icon is filled there. (0.11, 0.89) is about 0.55
        // away and clear in the round one. The adaptive foreground keeps a clear margin even at
        // the middle of its top edge.
        EXPECT_GT(legacy.Sample({0.13f, 0.87f}).a, 200);
        EXPECT_EQ(round.Sample({0.11f, 0.89f}).a, 0);
        EXPECT_EQ(adaptive.Sample({0.5f, 0.9f}).a, 0);
    }
    // Drawing the icons must leave no object behind in the scene once a step has passed.
    Step();
    EXPECT_THAT(Scene::Roots(), IsEmpty());
}

TEST_F(AndroidProjectTest, SettingTheNameLeavesTheRestOfTheFileAsItWasWritten) {
    const auto secret = folder.Write("secret.txt", "secret");
    // Builds the same document around the two parts that may change, the app name and the quoted
    // attribute, so the rest is compared character for character. The entity "leak" points at a
    // real file: it has to stay an unexpanded reference, without the text of that file.
    const auto file = [&](std::string_view name, std::string_view quoted) {
        return fmt::format(
            "{}<!DOCTYPE resources [<!ENTITY co \"Plum\"><!ENTITY leak SYSTEM \"file://{}\">]>\n<!-- Привет -->\n"
            "<resources>\r\n\t<string name=\"app_name\">{}</string>\n\n"
            "  <string name=\"a\" note={}>&co; &leak; &#169; &lt;ไทย <![CDATA[<b>&</b>]]> "
            "<b>x</b></string>\n</resources>\n",
            Declaration, secret.string(), name, quoted);
    };
    // The old name mixes a CDATA section with an entity, and both have to give way to the new
    // text. The attribute keeps its value but is written in double quotes, which turns the inner
    // ones into &quot;.
    folder.Write(Strings, file("<![CDATA[Old]]> &co;", R"('say "hi"')"));
    project.SetAppName("A <b> & c");
    EXPECT_EQ(Text(Strings), file("A &lt;b&gt; &amp; c", R"("say &quot;hi&quot;")"));

    // The byte FC is ü in ISO-8859-1. The file is rewritten as UTF-8 with a matching declaration,
    // and the added entry takes the indentation of its neighbour.
    folder.Write("src/main/res/values-b+de/strings.xml",
                 "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<resources>\n    <string "
                 "name=\"a\">Gr\xFCn</string>\n</resources>");
    project.SetAppName("梅", "de");
    EXPECT_EQ(Text("src/main/res/values-b+de/strings.xml"),
              Declaration + std::string("<resources>\n    <string name=\"a\">Grün</string>\n    <string "
                                        "name=\"app_name\">梅</string>\n</resources>"));
}

TEST_F(AndroidProjectTest, AnErrorLeavesEveryFileUntouched) {
    // A locale becomes part of a folder name, so separators and dots are refused. "en_US" fails
    // too, as the parts have to be joined by a hyphen.
    for (const char* locale : {"", "../../x", "en/US", "en_US", "."}) {
        ExpectRefused([&] { project.SetAppName("Name", locale); }, "is not a locale");
        ExpectRefused([&] { project.SetAppIcon(RedAboveBlue(), locale); }, "is not a locale");
    }
    ExpectRefused([&] { project.SetAppName("bell\a", "de"); }, "control characters");

    // An app_name inside a group does not count as the entry. The default file must already have
    // one, whereas the German file above had it added.
    const std::pair<const char*, const char*> strings[] = {
        {"<resources><group><string name=\"app_name\"/></group></resources>", "no app_name entry"},
        {"<resources><string name=\"app_name\"></resources>", "not usable XML"},
        {"<resources><string name=\"app_name\"/></resources> stray", "not usable XML"},
    };
    for (const auto& [text, message] : strings) {
        folder.Write(Strings, text);
        ExpectRefused([&] { project.SetAppName("Name"); }, message);
    }

    for (const auto& [text, message] :
         {std::pair("dependencies { }", "no android block"), std::pair("android {", "never closed")}) {
        folder.Write("build.gradle", text);
        ExpectRefused([&] { project.EnableMultidex(); }, message);
        ExpectRefused([&] { project.FixPackageOptions(); }, message);
    }

    fs::remove(folder.Path() / "gradle.properties");
    ExpectRefused([&] { project.DisableDexingArtifactTransform(); }, "gradle.properties");
    // A prefab without the AppIconView component makes the drawing fail, which has to happen
    // before the first image or folder is written.
    WriteResource("ZV/Prefabs/Auxiliary/AdaptiveIconView.json", "{}");
    ExpectRefused([&] { project.SetAppIcon(RedAboveBlue()); }, "AppIconView");
}

TEST_F(AndroidProjectTest, MultidexWithoutADefaultConfigOnlyLogs) {
    // Unlike a missing android block, a missing defaultConfig is no error. The text is not even
    // laid out anew: it stays on one line.
    folder.Write("build.gradle", "android { }");
    project.EnableMultidex();
    EXPECT_EQ(Text("build.gradle"), "android { }");
    EXPECT_THAT(Logged(LogLevel::Info), Contains("Can't find Node:defaultConfig"));
}

TEST_F(AndroidProjectTest, TheSnapshotCameraRefusesUnknownLayersAndSceneObjects) {
    EXPECT_THAT([] { SnapshotCamera::MakeSnapshotCamera(32); }, ThrowsWith("between 0 and 31"));
    EXPECT_THAT([] { SnapshotCamera::MakeSnapshotCamera("Nowhere"); }, ThrowsWith("between 0 and 31"));
    // The view lives in the scene, whereas the camera takes a prefab, so the call is refused even
    // though the object is inactive.
    const auto& instance = Spawn(R"({"active": false, "AppIconView": {}})").RequireComponent<AppIconView>();
    auto& camera = SnapshotCamera::MakeSnapshotCamera("UI");
    EXPECT_THAT([&] { camera.TakePrefabSnapshot(instance, [](AppIconView&) {}, {}, {}, NoRotation, Vector3(1), 8, 8); },
                ThrowsWith("must not be a scene instance"));
}

TEST_F(AndroidProjectTest, LocalisedSettingsAreReadFromJsonButAcceptNoNewIcon) {
    const auto local = FromJsonText<LocalizationAppSettings>(
        R"({"_code": "de", "_settings": {"_appName": "Pflaume", "_appIcon": "ZV/Prefabs/Auxiliary/Icon/round-mask.svg"}})",
        JsonSource::Kind::Content);
    EXPECT_EQ(local.Settings().AppName(), "Pflaume");
    const Texture2D icon = local.Settings().AppIcon().value();
    EXPECT_EQ(icon.Size(), Vector2Int(200));

    std::string message;
    // Having no icon is accepted, while the one just read is refused, with the reason left in
    // message.
    EXPECT_TRUE(AppSettings::UpdateAppIcon(nullptr, message));
    EXPECT_FALSE(AppSettings::UpdateAppIcon(&icon, message));
    EXPECT_EQ(message, "Texture compression must be None");
}

}  // namespace
