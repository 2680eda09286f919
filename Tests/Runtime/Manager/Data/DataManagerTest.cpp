/*
 * Checks how records are stored as JSON and how text from elsewhere is turned into objects. The
 * first half writes, damages and reloads records through the data managers; the second goes
 * through the JSON helpers with a small family of shapes, where a registered tag decides which
 * type a piece of text may create.
 */
#include "Runtime/Manager/Data/JsonDataManager.h"
#include "Runtime/Manager/Data/JsonUtils.h"
#include "Runtime/Manager/Data/PrefixDataManager.h"
#include "Tests/Support/Runtime/RuntimeTest.h"

using namespace Engine;
using namespace Zorvane;

namespace {

struct Record {
    static void Describe(TypeBuilder<Record>& type) {
        type.Field("count", &Record::count).Field("volume", &Record::volume);
    }

    // Differs from the 9 that tests pass as fallback, so a result tells whether one member was
    // absent (5) or the whole record was (9).
    int count = 5;
    float volume = 0;
};

struct IShape {
    virtual ~IShape() = default;
};

struct Dot : IShape {
    static void Describe(TypeBuilder<Dot>& type) {
        type.Base<IShape>().Tag(JsonUtils::TypeTag("Dot")).Field("color", &Dot::color).Field("parts", &Dot::parts);
    }

    Color color;
    std::vector<std::shared_ptr<IShape>> parts;
};

// Registered like Dot but without a tag, so JSON must not be able to create it by name.
struct Untagged : IShape {
    static void Describe(TypeBuilder<Untagged>& type) { type.Base<IShape>(); }
};

using DataManagerTest = RuntimeTest;
using testing::HasSubstr;

TEST_F(DataManagerTest, RecordsSurviveARestartAndTolerateOtherMembers) {
    StartServices({Config(R"({"$type": "ScriptableJsonDataManagerConfig"})")});
    EXPECT_EQ(Service<IDataManager>().Get("record", Record{9}).count, 9);
    // The prefix is joined to the key, so the plain manager later finds this under "my_record".
    PrefixDataManager(std::make_shared<JsonDataManager>(), "my_").Set("record", Record{2, 0.1f});
    Restart();

    JsonDataManager data;
    EXPECT_EQ(data.GetText("my_record"), R"({"count":2,"volume":0.1})");
    data.SetText("record", R"({"volume": 1, "gone": true})");
    // The record exists, so the fallback is not used: the absent count takes the type's default
    // and the unknown member is ignored.
    EXPECT_EQ(data.Get("record", Record{9}).count, 5);
}

TEST_F(DataManagerTest, ABadRecordRaisesInGetAndIsKeptAsideByLoad) {
    JsonDataManager data;
    using namespace std::string_literals;
    // Each damaged text gets a side key of its own, so earlier copies are not overwritten. The
    // string literals carry their length, without which the last one would end at its NUL.
    for (const auto& [text, sideKey] :
         {std::pair(R"({"count": )"s, "record.bad"), std::pair("null"s, "record.bad-2"),
          std::pair(R"({"count": "many"})"s, "record.bad-3"), std::pair("{\"count\":1}\0{\"x\""s, "record.bad-4")}) {
        data.SetText("record", text);
        // Get throws and leaves the text in place, so Load meets the same damage, moves it aside
        // and returns the fallback.
        EXPECT_THROW(data.Get("record", Record{}), ContentError);
        EXPECT_EQ(data.Load("record", Record{9}).count, 9);
        EXPECT_EQ(data.GetText(sideKey), text);
    }
    EXPECT_EQ(Logged(LogLevel::Error).size(), 4u);
    // The object before the NUL is 11 characters long, at offsets 0 to 10.
    EXPECT_THAT(Logged(LogLevel::Error).back(), HasSubstr("a NUL byte at offset 11"));
}

TEST_F(DataManagerTest, TypeNamesRoundTrip) {
    Type::Register<Dot>();
    // Reading accepts a list wrapped in "$values" and colours with channels left out; writing
    // gives a plain list and all four channels.
    const auto shape = JsonUtils::FromJson<std::shared_ptr<IShape>>(
        R"({"$type": "Dot, Zorvane.Extension.Runtime", "color": {"a": 1, "g": 0.5}, "parts": {"$values": [null]}})");
    EXPECT_EQ(JsonUtils::ToJson(shape.Value()),
              R"({"$type":"Dot, Zorvane.Extension.Runtime","color":{"r":0.0,"g":0.5,"b":0.0,"a":1.0},"parts":[null]})");
}

TEST_F(DataManagerTest, OutsideJsonCanOnlyAskForTaggedTypesThatFit) {
    Type::Register<Dot, Untagged>();
    // In turn: a type without a tag, a tag without its second part, an empty name, no name, a bare
    // string, and nesting so deep that the parser has to give up with an error rather than exhaust
    // the stack.
    for (const std::string& json :
         {std::string(R"({"$type": "Untagged"})"), std::string(R"({"$type": "Dot"})"), std::string(R"({"$type": ""})"),
          std::string("{}"), std::string(R"("Config/Audio.json")"), std::string(100'000, '[')}) {
        EXPECT_TRUE(JsonUtils::FromJson<std::shared_ptr<IShape>>(json).Failure()) << json.substr(0, 40);
        EXPECT_EQ(TakeExceptions().size(), 1u);
    }
    // The tag is valid here, but the type it names is not a Record.
    EXPECT_TRUE(
        JsonUtils::FromJson<std::shared_ptr<Record>>(R"({"$type": "Dot, Zorvane.Extension.Runtime"})").Failure());
    EXPECT_EQ(TakeExceptions().size(), 1u);
    EXPECT_EQ(JsonUtils::FromJson<Record>("").Error(), "Json is null or empty.");
}

}  // namespace
