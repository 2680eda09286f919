/*
 * Pins down how Gradle build files are read, edited and printed. Texts are written to a temporary
 * file, parsed into a tree of blocks, lines and comments, and compared after printing. The tests
 * cover the layout, the texts that must stay untouched, the input that is refused, and edits to
 * the tree.
 */
#include "Editor/Gradle/GradleConfig.h"
#include "Editor/Gradle/GradleReader.h"
#include "Tests/Support/EngineTest.h"

using namespace Zorvane::Internal;
using namespace Zorvane::Internal::GradleNodeExtensions;
using namespace testing;
using namespace std::string_literals;

namespace {

class GradleTest : public EngineTest {
protected:
    // Each call overwrites the same file, whose name the parse errors are expected to quote.
    GradleConfig Read(std::string_view text) { return GradleConfig(folder.Write("build.gradle", text)); }

    TemporaryFolder folder;
};

TEST_F(GradleTest, AFileIsPrintedInOneLayoutThatReadsBackUnchanged) {
    // Runs of spaces shrink to one, all line ends become \n, a byte order mark and trailing zero
    // bytes go, and a comment behind code moves to its own line. Braces inside comments and quotes
    // do not open blocks.
    const std::pair<std::string, std::string> cases[] = {
        {"android {\r\n    defaultConfig {\r\n\r\n        minSdkVersion 21  \r\n    }\r\n}\r\n",
         "\nandroid {\n\tdefaultConfig {\n\t\tminSdkVersion 21\n\t}\n}"},
        {"\xEF\xBB\xBFx = 1 // it's {why}\r\n//\r\ny\0\0"s, "\nx = 1\n// it's {why}\n//\ny"},
        {"\tminSdk\t21\t \t+\t\t1", "\nminSdk 21 + 1"},
        {"x = a\f/\v2 // \f\n\fa { b }\f", "\nx = a / 2\n// \f\na {\n\tb\n}"},
        {"a\rb", "\na\nb"},
        {"maven { url 'https://x/{y}' }", "\nmaven {\n\turl 'https://x/{y}'\n}"},
        {"if (a) { b } else { c }", "\nif (a) {\n\tb\n}\nelse {\n\tc\n}"},
        {"run({ a }, 2)", "\nrun( {\n\ta\n}\n, 2)"},
        {"half = a / 2 // or b / 2", "\nhalf = a / 2\n// or b / 2"},
    };
    for (const auto& [text, printed] : cases) {
        EXPECT_EQ(Read(text).Print(), printed);
        // Printing must be stable: reading the printed text and printing it again changes nothing.
        EXPECT_EQ(Read(printed).Print(), printed);
    }
}

TEST_F(GradleTest, QuotedTextsAndBlockCommentsStayAsTheyAre) {
    for (const std::string line : {
             R"(dir "${rootDir}/x//y")",
             R"(name "${find("a}//b") ?: map.collect { it }}")",
             R"(say 'it\'s {', "\"}", '\\', '${')",
             "say 'a\tb'",
             "text '''one {\n\n\t  two // ' \n'''",
             "/* it's {\n\n\t// } */ code",
             R"(name.replaceAll(/\/{2}'/, ''))",
             R"(path = $/a//b'{/$)",
         }) {
        // Wrapped in a block to show that only the first line gets the indent. Slashes, braces,
        // tabs and line breaks inside quotes, patterns and block comments are kept.
        EXPECT_EQ(Read("block {\n" + line + "\n}").Print(), "\nblock {\n\t" + line + "\n}");
    }
}

TEST_F(GradleTest, WhatCannotBePrintedWithItsMeaningIsRefusedWithItsLine) {
    std::string deep;
    for (int depth = 0; depth < 50'000; ++depth) {
        // Opens 50,000 nested texts and closes none. It has to end in a parse error like the
        // others, not exhaust the stack.
        deep += "\"${";
    }
    const std::pair<std::string, int> cases[] = {
        {"android\n{\n}", 2}, {"a {\n}\n}", 3}, {"x\na {\nb {\n}", 2},  {"x\nurl 'open\n'", 2}, {"x\n\n/* open", 3},
        {"x \"${open", 1},    {"x 'a\\", 1},    {"x = f { a } + 1", 1}, {"x\ny \\\n\nz", 2},    {"x\ny\0z"s, 2},
        {"#!/bin/run", 1},    {deep, 1},        {"\f/ 2", 1},
    };
    for (const auto& [text, line] : cases) {
        EXPECT_THAT([&] { Read(text); },
                    ThrowsMessage<GradleParseError>(HasSubstr(fmt::format("build.gradle:{}: ", line))))
            << text.substr(0, 30);
    }
}

TEST_F(GradleTest, EditsTellBlocksLinesAndCommentsApart) {
    // Has a line and a block both called android, and a comment that reads like a line, so an edit
    // that confuses the kinds shows up.
    GradleConfig config = Read("android\nandroid {\nflags {\nuse 1\nuse 2\n//use 3\nkeep 1\n}\n}");
    EXPECT_EQ(TryGetNode(config.Root(), "android/missing/flags"), nullptr);
    // Extra slashes in a path are ignored.
    auto& flags = dynamic_cast<GradleNode&>(*TryGetNode(config.Root(), "/android//flags"));

    // Takes out one match, here "use 2", and leaves "use 1". Names match from their start, so "3"
    // and, below, "eep" find nothing.
    EXPECT_TRUE(RemoveContentNode(flags, "use"));
    EXPECT_FALSE(RemoveContentNode(flags, "3"));
    // The comment "use 3" does not count as a duplicate, but the line just added does, so the
    // second call gives null and logs.
    EXPECT_NE(AppendContentNode(flags, "use 3"), nullptr);
    EXPECT_EQ(AppendContentNode(flags, "use 3"), nullptr);
    EXPECT_FALSE(flags.ReplaceContentStartsWith("eep", "lost"));
    flags.ReplaceContentOrAddStartsWith("keep", "keep 2");
    flags.ReplaceContentOrAddStartsWith("new", "new 1");

    std::vector<std::string> names;
    Each(config.Root(), [&](IGradleNode& node) { names.push_back(node.Name()); });
    // Parents come before their children. The first "use 3" is the comment and the second the
    // added line; "keep 2" took the old line's place, while "new 1" had none to replace and went
    // last.
    EXPECT_THAT(names,
                ElementsAre("root", "android", "android", "flags", "use 1", "use 3", "keep 2", "use 3", "new 1"));
    EXPECT_THAT(Logged(Engine::LogLevel::Info),
                ElementsAre("Can't find Node:missing", "GradleContentNode with use 3 already exists!"));
}

TEST_F(GradleTest, ABlockMadeApartBelongsToTheBlockItIsAppendedToAndPrintsWhole) {
    GradleConfig config = Read("android {\n}");
    IGradleNode& android = *TryGetNode(config.Root(), "android");
    auto made = std::make_unique<GradleNode>("flags", nullptr);
    AppendContentNode(*made, "use 1");
    // The block is moved in, so it has to be reached through the returned reference from here on.
    // Its parent was null until now.
    IGradleNode& flags = AppendChildNode(android, std::move(made));
    EXPECT_EQ(flags.Parent(), &android);
    EXPECT_EQ(flags.Children().front()->Parent(), &flags);
    EXPECT_EQ(config.Print(), "\nandroid {\n\tflags {\n\t\tuse 1\n\t}\n}");
}

}  // namespace
