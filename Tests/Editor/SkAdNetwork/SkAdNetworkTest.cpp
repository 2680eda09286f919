/*
 * Tests how lists of ad network identifiers are read from files and fetched over HTTP, with a
 * loopback server in place of the published addresses. Read takes the identifiers from a file in
 * the temporary folder, and Fetch replaces that file from its address. Bodies that must not be
 * stored hold the identifier "wrong", so a mistaken write is easy to tell. The last test joins ten
 * such files into one list.
 */
#include "Editor/SkAdNetwork/MultiSkAdNetworkReader.h"
#include "Editor/Support/Http.h"
#include "Tests/Editor/SkAdNetwork/LoopbackServer.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using namespace Zorvane::Internal;
using namespace testing;

namespace {

// The string "no" stands outside the array and must not be read as an identifier. The XML comment
// shows whether a fetch stores the text as it was sent.
std::string PropertyList(std::string_view identifier) {
    return fmt::format(
        "<?xml version=\"1.0\"?>\n<!-- kept -->\n<plist><dict><key>Items</key><string>no</string><array>"
        "<dict><key>Id</key><string>{}</string></dict></array></dict></plist>\n",
        identifier);
}

class SkAdNetworkTest : public EngineTest {
protected:
    // The format follows from the file's name. Without an address the reader serves for reading
    // alone.
    SkAdNetworkReader Reader(const std::string& file, std::optional<std::string> url = {}) const {
        const auto format = file.ends_with(".csv") ? SkAdNetworkFormat::Csv : SkAdNetworkFormat::Xml;
        return {SkAdNetworkFolder::OnDisk(folder.Path()), file, std::move(url), format};
    }

    TemporaryFolder folder;
    // The status of "/moved" carries a Location header along, as Answer copies it unchanged into
    // the head. "/cut" promises 999 bytes and closes after fewer, like a connection that breaks
    // off.
    LoopbackServer server{{
        {"/list.xml", LoopbackServer::Answer(PropertyList("new"))},
        {"/list.csv", LoopbackServer::Answer("header\n1,Net,new\n")},
        {"/moved", LoopbackServer::Answer("", "302 Found\r\nLocation: /list.xml")},
        {"/missing", LoopbackServer::Answer(PropertyList("wrong"), "404 Not Found")},
        {"/malformed", LoopbackServer::Answer("<plist>")},
        {"/login", LoopbackServer::Answer("<html>Please log in</html>")},
        {"/cut", "HTTP/1.1 200 OK\r\nContent-Length: 999\r\n\r\n" + PropertyList("wrong")},
    }};
};

TEST_F(SkAdNetworkTest, CsvLinesGiveTheirThirdFieldAndShortOnesAreSkipped) {
    folder.Write("ids.csv", "no,name,id\r\n1,A,\"a\"\r\n\r\n2,short\n3,\"B, Inc.\",b,extra\n4,C,\n5,D,d\n");
    EXPECT_THAT(Reader("ids.csv").Read(), ElementsAre("a", "b", "d"));
}

TEST_F(SkAdNetworkTest, ReadingFailsForAMissingFileAndInTheRunningGame) {
    EXPECT_THAT([&] { Reader("none.xml").Read(); }, ThrowsWith("none.xml"));

    folder.Write("ids.xml", PropertyList("a"));
    // The lambda holds this folder by reference, so setting its path below changes the second
    // call. The file does exist there, and reading is refused all the same because the folder came
    // from an asset id.
    SkAdNetworkFolder inGame = SkAdNetworkFolder::FromAssetId("id");
    const auto read = [&] { SkAdNetworkReader(inGame, "ids.xml", {}, SkAdNetworkFormat::Xml).Read(); };
    EXPECT_THAT(read, ThrowsWith("Cannot find the folder"));
    inGame.path = folder.Path();
    EXPECT_THAT(read, ThrowsWith("Cannot load"));
}

TEST_F(SkAdNetworkTest, APublishedBareArrayIsReadAndAListOfNoIdentifiersIsAFailure) {
    // The array stands without a plist around it, and the text of the Note must not be taken for
    // an identifier.
    folder.Write(
        "bare.xml",
        "<?xml version=\"1.0\"?>\n<array>\n<dict><key>SKAdNetworkIdentifier</key><string>a.skadnetwork</string>"
        "</dict>\n<dict><key>Note</key><string>no</string><key>SKAdNetworkIdentifier</key>"
        "<string>b.skadnetwork</string></dict>\n</array>\n");
    EXPECT_THAT(Reader("bare.xml").Read(), ElementsAre("a.skadnetwork", "b.skadnetwork"));

    folder.Write("empty.xml", "<?xml version=\"1.0\"?>\n<plist><dict><array/></dict></plist>\n");
    folder.Write("empty.csv", "no,name,id\n");
    EXPECT_THAT([&] { Reader("empty.xml").Read(); }, ThrowsWith("empty.xml lists no identifiers"));
    EXPECT_THAT([&] { Reader("empty.csv").Read(); }, ThrowsWith("empty.csv lists no identifiers"));
}

TEST_F(SkAdNetworkTest, AFetchStoresTheListInEitherFormat) {
    // The address answers with a redirect, so the list arrives only if the fetch follows it.
    Await(Reader("ids.xml", server.Url("/moved")).Fetch());
    Await(Reader("ids.csv", server.Url("/list.csv")).Fetch());
    EXPECT_EQ(ReadFile(folder.Path() / "ids.xml"), PropertyList("new"));
    EXPECT_THAT(Reader("ids.csv").Read(), ElementsAre("new"));
}

TEST_F(SkAdNetworkTest, AFailedFetchKeepsTheOldList) {
    const auto file = folder.Write("ids.xml", PropertyList("old"));
    // New content has to be judged before it replaces the file. The login page is well formed but
    // lists nothing, and the file address is refused although it leads to a valid list.
    const std::pair<std::string, const char*> cases[] = {
        {server.Url("/missing"), "HTTP 404"},
        {server.Url("/malformed"), "not usable XML"},
        {server.Url("/login"), "no identifiers"},
        {server.Url("/cut"), "/cut: "},
        {"file://" + folder.Write("other.xml", PropertyList("wrong")).string(), "other.xml: "},
    };
    for (const auto& [url, message] : cases) {
        EXPECT_THAT([&] { Await(Reader("ids.xml", url).Fetch()); }, ThrowsWith(message));
        EXPECT_EQ(ReadFile(file), PropertyList("old")) << url;
    }
}

TEST_F(SkAdNetworkTest, ARequestEndsAtItsTimeOutAndAtItsSizeLimit) {
    // The server has no answer for this path and keeps the connection open, so the time limit
    // alone ends the request.
    EXPECT_THAT([&] { Http::Get(server.Url("/silent"), {.timeOut = std::chrono::milliseconds(100)}); },
                ThrowsWith("timed out"));
    EXPECT_THAT([&] { Http::Get(server.Url("/list.xml"), {.size = 20}); }, ThrowsWith("larger than 20 bytes"));
}

TEST_F(SkAdNetworkTest, TheGeneralListFetchesPastAFailureAndReadsEachIdentifierOnce) {
    folder.Write("general_skadnetwork_ids.csv", "header\n1,A,pangle\n2,B,shared\n");
    for (const std::string name :
         {"applovin", "admob", "fyber", "inmobi", "ironsource", "liftoff", "mintegral", "pangle", "vendor"}) {
        // The two names that start with i both hold "shared", which the CSV file lists as well,
        // and "pangle" is in two files too. The ten files thus hold eleven identifiers, of which
        // eight differ.
        folder.Write(name + ".xml", PropertyList(name.starts_with('i') ? "shared" : name));
    }
    auto general = MultiSkAdNetworkReader::General(
        {.folder = SkAdNetworkFolder::OnDisk(folder.Path()),
         .addresses = {{"applovin.xml", server.Url("/missing")}, {"fyber.xml", server.Url("/list.xml")}},
         .engineVendorFile = "vendor.xml"});
    Await(general.Fetch());

    // The order is that of first appearance, beginning with the CSV file. "applovin" is the old
    // content kept after the 404, and "new" has replaced "fyber".
    EXPECT_THAT(general.Read(),
                ElementsAre("pangle", "shared", "applovin", "admob", "new", "liftoff", "mintegral", "vendor"));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("HTTP 404")));
    const auto progress = Logged(LogLevel::Info);
    // Ten steps and the closing line: files without an address count as steps too.
    ASSERT_THAT(progress, SizeIs(11));
    EXPECT_EQ(progress[9], "MultiSkAdNetworkReader: process 10/10");
    EXPECT_EQ(progress[10], "MultiSkAdNetworkReader: completed");
}

}  // namespace
