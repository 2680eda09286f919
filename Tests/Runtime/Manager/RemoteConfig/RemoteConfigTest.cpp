/*
 * Checks where a remote value comes from and how it converts. The Firebase tests write the served
 * file or set up a fault, start the services with two defaults, and then see whether the defaults
 * or the fetched values answer. A fetch that fails or brings a bad file leaves the defaults in
 * force. The local manager is built directly from typed defaults and is stricter: some mismatches
 * throw where the fetched ones return a failure.
 */
#include "Platform/Firebase/FirebaseRemoteConfig.h"
#include "Runtime/Manager/RemoteConfig/RemoteConfigBuilders.h"
#include "Tests/Runtime/Manager/Analytics/FirebaseTest.h"

using namespace Engine;
using namespace Zorvane;
using namespace testing;

namespace {

class RemoteConfigTest : public FirebaseTest {
protected:
    static Platform::FirebaseRemoteConfig& Server() { return Platform::FirebaseRemoteConfig::DefaultInstance(); }
    // Has to run before the start, since that is when the fetch begins.
    void Serve(std::string_view text) { WriteFile(DataPath() / "remote_config.json", text); }

    // The default "1" for variant differs from the values the tests serve, so the answer tells its
    // source.
    IRemoteConfigManager& StartWithDefaults() {
        Start({Config(R"({"$type": "ScriptableFirebaseRemoteConfigManagerConfig", "_defaultConfig": {"_entries": [
            {"_key": "variant", "_value": "1"}, {"_key": "kept", "_value": "TRUE"}]}})")});
        return Service<IRemoteConfigManager>();
    }
};

TEST_F(RemoteConfigTest, TheDefaultsAnswerUntilALateFetchArrives) {
    Serve(R"({"variant": 4294967298, "speed": "1.5", "level": {"time": 30}})");
    Server().fetch.delay = 3;
    const auto& config = StartWithDefaults();
    // The fetch is still under way, so the default answers, and a key that only the server knows
    // is reported as not found.
    EXPECT_EQ(config.GetLong("variant").Value(), 1);
    EXPECT_EQ(config.GetDouble("speed").Error(), "Key not found: speed");

    Advance(2.1f);
    EXPECT_EQ(config.GetLong("variant").Value(), 4294967298);
    // 4294967298 is 2 to the power of 32 plus 2, and narrowing it to 32 bits leaves 2.
    EXPECT_EQ(RemoteConfigManagerExtensions::GetInt(config, "variant").Value(), 2);
    EXPECT_EQ(RemoteConfigManagerExtensions::GetFloat(config, "speed").Value(), 1.5f);
    EXPECT_EQ(config.GetString("level").Value(), R"({"time":30})");
    // The served file lacks this key, so a fetch adds to the defaults and does not replace them.
    // The text "TRUE" also shows that case does not matter.
    EXPECT_TRUE(config.GetBool("kept").Value());
    EXPECT_EQ(RemoteConfigManagerExtensions::GetInt(config, "other").Error(), "Key not set");
}

TEST_F(RemoteConfigTest, AMissingServerOrSdkLeavesTheDefaultsAndOnlyAFailedFetchIsLogged) {
    EXPECT_EQ(StartWithDefaults().GetLong("variant").Value(), 1);

    Restart();
    Serve(R"({"variant": 2})");
    // With the SDK unavailable the served 2 must not come through, although the file is in order.
    Sdk().status = Platform::DependencyStatus::Unavailable;
    EXPECT_EQ(StartWithDefaults().GetLong("variant").Value(), 1);

    Restart();
    Server().fetch.error = "offline";
    EXPECT_EQ(StartWithDefaults().GetLong("variant").Value(), 1);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("offline"));
}

TEST_F(RemoteConfigTest, AMalformedOrHostileFileIsLoggedAndLeavesTheDefaults) {
    // Puts a valid variant of 2 ahead of the fault, so a file that was applied in part would show
    // up as 2 instead of 1.
    const std::string start = R"({"variant": 2, "a": )";
    // Besides broken syntax and a wrong root, the list has a number beyond the range of double, a
    // byte that is not UTF-8, nesting 100,000 deep, and a well-formed file padded by 2 MiB of
    // spaces.
    const std::string files[] = {"",
                                 "[1]",
                                 "null",
                                 start,
                                 start + "1e999}",
                                 start + "\"\xff\"}",
                                 start + std::string(100'000, '[') + std::string(100'000, ']') + "}",
                                 start + "1" + std::string(2 << 20, ' ') + "}"};
    for (const std::string& file : files) {
        Restart();
        Serve(file);
        const std::size_t errors = Logged(LogLevel::Error).size();
        // Only the first 30 characters are printed on failure, because some of these files are
        // very large.
        EXPECT_EQ(StartWithDefaults().GetLong("variant").Value(), 1) << file.substr(0, 30);
        EXPECT_THAT(Logged(LogLevel::Error), SizeIs(errors + 1)) << file.substr(0, 30);
    }

    Restart();
    std::filesystem::remove(DataPath() / "remote_config.json");
    // The device never reports an end, so the file must be turned down for its kind before
    // anything is read.
    std::filesystem::create_symlink("/dev/zero", DataPath() / "remote_config.json");
    EXPECT_EQ(StartWithDefaults().GetLong("variant").Value(), 1);
    EXPECT_THAT(Logged(LogLevel::Error), Contains(HasSubstr("not a plain file")));
}

TEST_F(RemoteConfigTest, AFetchedValueThatDoesNotConvertIsAFailure) {
    Serve(R"({"words": "12 monkeys", "huge": "1e999", "nan": "nan", "list": [1], "empty": ""})");
    const auto& config = StartWithDefaults();
    // A number must take up the whole text and be finite, so "12 monkeys", "1e999" and "nan" all
    // fail. The text itself stays readable through GetString.
    for (const char* key : {"words", "huge", "nan", "list", "empty"}) {
        EXPECT_TRUE(config.GetBool(key).Failure() && config.GetLong(key).Failure() && config.GetDouble(key).Failure())
            << key;
        EXPECT_TRUE(config.GetString(key).Success()) << key;
    }
}

TEST_F(RemoteConfigTest, LocalDefaultsConvertByTheirKindAndThrowWhenTheyDoNotFit) {
    LocalRemoteConfigManager::Builder builder;
    builder.defaults = {{"flag", true}, {"one", 1},     {"two", std::int64_t{2}}, {"half", 0.5f},
                        {"yes", "yes"}, {"digit", "1"}, {"mixed", "12x"}};
    const auto config = builder.Build();

    EXPECT_TRUE(config->GetBool("flag").Value() && config->GetBool("one").Value() && config->GetBool("digit").Value());
    // Defaulting to true tells a real false from a failure, which would come back as true here.
    // Only 1 counts as true among the numbers, so 2 is false.
    EXPECT_FALSE(config->GetBool("two").GetValueOrDefault(true) || config->GetBool("yes").GetValueOrDefault(true));
    EXPECT_EQ(config->GetLong("one").Value(), 1);
    EXPECT_EQ(config->GetDouble("half").Value(), 0.5);
    EXPECT_EQ(config->GetString("half").Value(), "0.5");
    // An integer is not widened to a double; the kind of the default has to match the request.
    EXPECT_THAT([&] { config->GetDouble("one"); }, ThrowsWith("one"));
    EXPECT_THAT([&] { config->GetString("flag"); }, ThrowsWith("flag"));
    EXPECT_THAT([&] { config->GetLong("half"); }, ThrowsWith("half"));
    // A text default is parsed when a number is asked for, and the message quotes the text that
    // did not parse.
    EXPECT_THAT([&] { config->GetLong("mixed"); }, ThrowsWith("12x"));
}

TEST_F(RemoteConfigTest, FaultyDefaultsStopTheStartUpAndTheGamesOwnDoNot) {
    EXPECT_THAT([&] { Start({Config(R"({"$type": "ScriptableFirebaseRemoteConfigManagerConfig"})")}); },
                ThrowsWith("_defaultConfig"));
    EXPECT_THAT(
        [&] {
            Start({Config(
                R"({"$type": "ScriptableLocalRemoteConfigManagerConfig", "_entries": [{"_key": "a"}, {"_key": "a"}]})")});
        },
        ThrowsWith("two entries for a"));
    Start({GameConfig("RemoteConfig"), GameConfig("Log"), GameConfig("Analytics")});
    // Several services rely on Firebase, yet its dependency check runs once for them together.
    EXPECT_EQ(Sdk().check.count, 1);
}

}  // namespace
