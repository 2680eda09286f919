/*
 * Checks the rules that drop, rename or change events, parameters and user properties on their way
 * to the backend. StartWith puts a list of rules into a wrapper around the game's analytics asset,
 * a test logs a few values, and the lines that arrive show what the rules made of them.
 */
#include "Tests/Runtime/Manager/Analytics/FirebaseTest.h"

using namespace Zorvane;
using namespace testing;

namespace {

class AnalyticsRulesTest : public FirebaseTest {
protected:
    void StartWith(std::string_view list, std::string_view rules) {
        Restart();
        Start({Config(
            fmt::format(R"({{"$type": "ScriptableExtendAnalyticsManager", "_config": "Config/Analytics", "{}": [{}]}})",
                        list, rules))});
    }
};

TEST_F(AnalyticsRulesTest, EventRulesKeepDropAndRenameInTheirOrder) {
    // Names in _arg2 and _arg4 match whole and by case, so "CONV_A" drops nothing; _arg5 and _arg6
    // hold patterns. Rules run in order: conv_a becomes b and is then excluded as b. Within
    // ReplaceMany one match ends the search, so track_click becomes click_a and not click_x. The
    // delimiter j is needed because that text contains )".
    const std::pair<const char*, Lines> cases[] = {
        {R"({"_kind": "Exclude", "_arg2": ["track_click", "CONV_A"]})", {Event("conv_a"), Event("a_conv_a")}},
        {R"({"_kind": "Include", "_arg5": ["^conv_"]})", {Event("conv_a")}},
        {R"({"_kind": "Replace", "_arg0": "conv_a", "_arg1": "b"}, {"_kind": "Exclude", "_arg2": ["b"], "_arg5": ["click"]})",
         {Event("a_conv_a")}},
        {R"j({"_kind": "ReplaceMany", "_arg4": [{"from": "conv_a", "to": "exact_a"}],
             "_arg6": [{"from": "^track_(.*)", "to": "$1_a"}, {"from": "a", "to": "x"}]})j",
         {Event("click_a"), Event("exact_a"), Event("x_conv_x")}},
    };
    for (const auto& [rules, expected] : cases) {
        StartWith("_eventRules", rules);
        for (const char* name : {"track_click", "conv_a", "a_conv_a"}) {
            Analytics().LogEvent(name, {});
        }
        EXPECT_EQ(TakeSent(), expected) << rules;
    }
}

TEST_F(AnalyticsRulesTest, ParameterRulesTouchOnlyValuesOfTheirKind) {
    // 'a', 'b' and 'c' hold 4 as an int, a text and a 64-bit integer. AddValue changes the int,
    // ReplaceManyValue the text. Renaming 'b' to 'a' overwrites the older 'a', and an Include
    // without arguments keeps nothing, though the event is still sent.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"_kind": "AddValue", "_arg2": ["a", "b", "c"], "_arg3": 1})", "'a':5,'b':'4','c':4"},
        {R"({"_kind": "ReplaceManyValue", "_arg4": [{"from": "4", "to": "four"}]})", "'a':4,'b':'four','c':4"},
        {R"({"_kind": "Replace", "_arg0": "b", "_arg1": "a"})", "'a':'4','c':4"},
        {R"({"_kind": "Include"})", ""},
    };
    for (const auto& [rules, expected] : cases) {
        StartWith("_parameterRules", rules);
        Analytics().LogEvent("event", {{"a", 4}, {"b", "4"}, {"c", std::int64_t{4}}});
        EXPECT_THAT(TakeSent(), ElementsAre(Event("event", expected))) << rules;
    }
}

TEST_F(AnalyticsRulesTest, PropertyRulesShiftTextsThatAreNumbers) {
    StartWith("_propertyRules",
              R"({"_kind": "Exclude", "_arg2": ["secret"]}, {"_kind": "AddValue", "_arg2": ["level"], "_arg3": 1},
                                   {"_kind": "ReplaceManyValue", "_arg6": [{"from": "x", "to": "y"}]})");
    Analytics().SetUserProperty("secret", "1");
    Analytics().SetUserProperty("level", "4");
    // "4x" is no number, so AddValue passes it on unchanged and the pattern then makes it "4y".
    // The property named x keeps its name, as that rule works on values.
    Analytics().SetUserProperty("level", "4x");
    Analytics().SetUserProperty("x", "4");
    EXPECT_THAT(TakeSent(), ElementsAre(Property("level", "5"), Property("level", "4y"), Property("x", "4")));
}

TEST_F(AnalyticsRulesTest, OnlyTheBackendsRulesSeeTheContextAndTheTrackersEvents) {
    Start({Config(R"({"$type": "ScriptableExtendAnalyticsManager", "_eventRules": [{"_kind": "Include"}],
        "_config": {"$type": "ScriptableFirebaseAnalyticsManagerConfig",
                    "_parameterRules": [{"_kind": "Exclude", "_arg2": ["ad_placement"]}]}})")});
    Analytics().LogEvent("dropped", {});
    // The wrapper's empty Include drops "dropped" but not this event, which the tracker sends
    // behind the wrapper. The inner rule does see the context and removes 'ad_placement'.
    Analytics().CreateFullScreenAdTracker(AdFormat::Rewarded, "hint")->Begin();
    EXPECT_THAT(TakeSent(), ElementsAre(Event("conv_rewarded_logic", "'ad_format':'rewarded'")));
}

TEST_F(AnalyticsRulesTest, AFaultyRuleStopsTheStartUp) {
    // In turn: two value kinds applied to event names, an unknown kind, a pattern that does not
    // compile, and a "from" given twice.
    for (const char* rule : {R"({"_kind": "AddValue"})", R"({"_kind": "ReplaceManyValue"})", R"({"_kind": 9})",
                             R"({"_kind": "Include", "_arg5": ["[open"]})",
                             R"({"_kind": "ReplaceMany", "_arg4": [{"from": "a"}, {"from": "a"}]})"}) {
        EXPECT_ANY_THROW(StartWith("_eventRules", rule)) << rule;
    }
}

}  // namespace
