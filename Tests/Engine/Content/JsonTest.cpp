/*
 * Tests ParseJson against the nlohmann library and against its own rules for repeated names, a
 * limit on entries, nesting depth and faulty text. Results are mostly compared as dumped text,
 * which also shows the order of the names. The overload with a limit reports through its last
 * argument whether something was left out.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string>

#include "Engine/Content/Json.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using namespace testing;

namespace {

// Nested(2) gives "[[]]", so the argument is the depth itself.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonTest, ReadsEveryKindOfValueAsTheLibraryDoes) {
    for (const char* text : {
             R"(null)",
             R"(  -12.5e3 )",
             R"("caf\u00e9 \ud83c\udf70")",
             R"({})",
             R"([[], {}, [{}]])",
             R"({"b": 1, "a": [true, false, null], "c": {"d": 18446744073709551615, "e": -9223372036854775808}})",
             R"([1, /* a comment */ 2, // another
                 {"x": "}]"}])",
         }) {
        // The library is told to throw on errors and to ignore comments. The two long numbers are
        // the greatest unsigned and the least signed 64-bit value, which would lose digits as
        // floating point.
        EXPECT_EQ(ParseJson(text).dump(), Json::parse(text, nullptr, true, true).dump()) << text;
    }
}

TEST(JsonTest, ANameGivenTwiceKeepsItsFirstPlaceAndItsLastValue) {
    EXPECT_EQ(ParseJson(R"({"a": 1, "b": 2, "a": {"c": 3}, "d": 4, "b": 5})").dump(), R"({"a":{"c":3},"b":5,"d":4})");

    std::string many = "{";
    for (int index = 0; index < 1000; ++index) {
        // Each name comes twice, 500 apart: k0 gets 0 and then 500, k499 gets 499 and then 999.
        // With "last" that leaves 501 entries.
        many += fmt::format(R"("k{}": {}, )", index % 500, index);
    }
    const Json settled = ParseJson(many + R"("last": 0})");
    ASSERT_EQ(settled.size(), 501U);
    EXPECT_EQ(settled.begin().key(), "k0");
    EXPECT_EQ(settled["k0"], 500);
    EXPECT_EQ(settled["k499"], 999);
}

TEST(JsonTest, ALimitOnEntriesKeepsTheFirstOfEachListAndObjectAndReadsOverTheRest) {
    struct Case {
        const char* text;
        const char* kept;
        bool cut;
    };
    // The limit of 2 holds for each container and not in total, so [2, 3, 4] becomes [2,3] inside
    // a list that is itself cut. Brackets within strings and comments must not end the part that
    // is read over.
    for (const auto& [text, kept, cut] : {
             Case{R"({"a": [1, 2], "b": {"x": 1}})", R"({"a":[1,2],"b":{"x":1}})", false},
             Case{R"([1, [2, 3, 4], {"x": [5, 6, 7], "y": 8, "z": {"deep": [9]}}])", R"([1,[2,3]])", true},
             Case{R"({"a": [[1, 2, 3], [4], [[5]]], "b": 2, "c": {"d": 3}})", R"({"a":[[1,2],[4]],"b":2})", true},
             Case{R"(["a,b]", "c\"],[", "d", "e"])", R"(["a,b]","c\"],["])", true},
             Case{"[1, /* ] */ 2, // ],\n 3]", "[1,2]", true},
         }) {
        bool wasCut = false;
        EXPECT_EQ(ParseJson(text, {}, 2, wasCut).dump(), kept) << text;
        EXPECT_EQ(wasCut, cut) << text;
    }
    bool wasCut = false;
    // The entries past the limit are still checked: the missing bracket comes after the cut.
    EXPECT_THAT([&] { ParseJson("[1, 2, 3", "bad.json", 2, wasCut); }, ThrowsWith("bad.json: "));
}

TEST(JsonTest, RefusesNestingPastSixtyFourAndTextThatIsNotOneValue) {
    EXPECT_EQ(ParseJson(Nested(64)).dump(), Nested(64));
    // The object is a level of its own, so 63 lists inside it reach the limit of 64, and 64 exceed
    // it.
    EXPECT_EQ(ParseJson(R"({"a": )" + Nested(63) + "}").size(), 1U);
    EXPECT_THAT([] { ParseJson(Nested(65), "deep.json"); }, ThrowsWith("deep.json: the JSON is nested too deeply"));
    EXPECT_THAT([] { ParseJson(R"({"a": )" + Nested(64) + "}"); }, ThrowsWith("nested too deeply"));
    // The depth has to be checked on the way in, before this many levels can exhaust the stack.
    EXPECT_THAT([] { ParseJson(std::string(100000, '[')); }, ThrowsWith("nested too deeply"));

    for (const char* text : {"", "[1, 2", R"({"a": 1} {"b": 2})", R"({"a" 1})", "[1,]", "nul"}) {
        EXPECT_THROW(ParseJson(text, "bad.json"), ContentError) << text;
    }
    EXPECT_THAT([] { ParseJson("[1] x", "bad.json"); }, ThrowsWith("bad.json: "));
}

}  // namespace
