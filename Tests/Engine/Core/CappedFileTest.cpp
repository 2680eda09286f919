/*
 * Changes the disk under open CappedFile objects and checks what each file holds afterwards. The
 * first tests write the same line to the three files of the data folder, then link, remove or
 * replace them and write again, so a write that still goes to the old file shows by its content.
 * FullLogTest runs one body against different ways of blocking the rename to ".old". The last
 * tests leave a line cut short, once through a process limit and once by hand, and compare the
 * file byte for byte.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <memory>

#include "Engine/Core/CappedFile.h"
#include "Engine/Core/DataFolder.h"
#include "Engine/Core/ScopeExit.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/TemporaryFolder.h"

using namespace Engine;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class CappedFileTest : public EngineTest {
protected:
    /// The three files of the data folder, as the game writes them: the log through the log, the others through
    /// files of their own in the folder.
    void WriteToEach(std::string_view line) {
        Log::Error("{}", line);
        for (const auto& file : _others) {
            file->AppendLine(line);
        }
    }

    // Must run before WriteToEach, which would otherwise reach engine.log alone. The files stay
    // open in _others until the test ends, so later writes meet changes made under an open file.
    void OpenTheOthers() {
        for (const char* name : {"analytics.jsonl", "crash.log"}) {
            _others.push_back(std::make_unique<CappedFile>(Application::Current().Folder(), name));
        }
    }

    static constexpr std::array Names{"engine.log", "analytics.jsonl", "crash.log"};

private:
    std::vector<std::unique_ptr<CappedFile>> _others;
};

TEST_F(CappedFileTest, AFileLinkedFromOutsideDuringPlayIsMovedAsideAndNeverWrittenTo) {
    OpenTheOthers();
    WriteToEach("before");
    TemporaryFolder outside;
    for (const char* name : Names) {
        // A hard link is a second name of the same file, so whatever is still appended to that
        // file can be read from outside too.
        std::filesystem::create_hard_link(DataPath() / name, outside.Path() / name);
    }
    WriteToEach("after");
    for (const char* name : Names) {
        EXPECT_THAT(ReadFile(outside.Path() / name), Not(HasSubstr("after"))) << name;
        EXPECT_THAT(ReadFile(DataPath() / name), HasSubstr("after")) << name;
        EXPECT_EQ(std::filesystem::hard_link_count(DataPath() / name), 1) << name;
        EXPECT_TRUE(std::filesystem::exists(DataPath() / (std::string(name) + ".bad-1"))) << name;
    }
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("crash.log was no plain file")));
}

TEST_F(CappedFileTest, TheFilesAreMadeAgainAfterTheDataFolderIsRemoved) {
    OpenTheOthers();
    WriteToEach("before");
    Step();
    std::filesystem::remove_all(DataPath());
    WriteToEach("while it is gone");
    Step();  // Makes the folder again.
    WriteToEach("after");
    for (const char* name : Names) {
        EXPECT_THAT(ReadFile(DataPath() / name), HasSubstr("after")) << name;
    }

    // Here the folder stays and one file goes, with no Step() in between, so the next append
    // itself has to notice the loss.
    std::filesystem::remove(DataPath() / "crash.log");
    WriteToEach("alone");
    EXPECT_THAT(ReadFile(DataPath() / "crash.log"), HasSubstr("alone"));
}

TEST_F(CappedFileTest, NothingIsWrittenToADataFolderThatAnotherCopyMadeAgain) {
    OpenTheOthers();
    WriteToEach("before");
    Step();
    std::filesystem::remove_all(DataPath());
    std::filesystem::create_directories(DataPath());
    // Claims the new folder as a second copy of the game would, and has to live through the writes
    // below. The claim leaves no entry in the folder, or the last check could not hold.
    const DataFolder other(DataPath());
    Step();
    WriteToEach("after");
    EXPECT_TRUE(std::filesystem::is_empty(DataPath()));
}

struct InTheWayOfTheOld {
    const char* name;
    /// Makes what stops the rename to ".old"; false when this machine cannot.
    std::function<bool(const std::filesystem::path& file)> make;
    std::function<void(const std::filesystem::path& file)> undo;
};

void PrintTo(const InTheWayOfTheOld& trouble, std::ostream* stream) {
    *stream << trouble.name;
}

class FullLogTest : public CappedFileTest, public testing::WithParamInterface<InTheWayOfTheOld> {};

TEST_P(FullLogTest, KeepsToItsLimitAndSaysWhyOnce) {
    const auto file = DataPath() / "small.log";
    // The file has to exist before the obstacle is made, since an immutable folder takes no new
    // entry.
    CappedFile(file, 100).AppendLine("first");
    if (!GetParam().make(file)) {
        GTEST_SKIP() << "The rename cannot be stopped so here";
    }
    const ScopeExit undo([&] { GetParam().undo(file); });
    {
        CappedFile capped(file, 100);
        for (int line = 0; line < 100; ++line) {
            capped.AppendLine(fmt::format("line {}", line));
            EXPECT_LE(std::filesystem::file_size(file), 100);
        }
        EXPECT_THAT(ReadFile(file), HasSubstr("line 99\n"));
    }
    EXPECT_LE(std::filesystem::file_size(file), 100);
    const auto told = Logged(LogLevel::Warning);
    EXPECT_EQ(std::ranges::count_if(told, [](const auto& line) { return line.find("small.log") != line.npos; }), 1)
        << testing::PrintToString(told);
    EXPECT_THAT(told, Not(Contains(HasSubstr("No such file"))));
}

INSTANTIATE_TEST_SUITE_P(
    CappedFileTest, FullLogTest,
    testing::Values(InTheWayOfTheOld{"a folder that is not empty",
                                     [](const auto& file) {
                                         // A rename cannot put a plain file in the place of a
                                         // folder.
                                         std::filesystem::create_directories(file.string() + ".old/inside");
                                         return true;
                                     },
                                     [](const auto&) {}},
                    InTheWayOfTheOld{"an immutable folder",
                                     [](const auto& file) { return SetImmutable(file.parent_path(), true); },
                                     [](const auto& file) { SetImmutable(file.parent_path(), false); }}));

/// Until the end of the scope, no file of this process grows past `bytes`, as on a disk that is full.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // The hard limit stays as it was, because a process without privileges could not raise it
        // again in the destructor.
        const rlimit limit{.rlim_cur = bytes, .rlim_max = _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

TEST_F(CappedFileTest, ALineIsWrittenWholeOrNotAtAll) {
    const auto file = DataPath() / "analytics.jsonl";
    CappedFile capped(file);
    capped.AppendLine(R"({"event":"first"})");
    {
        // The file holds 18 bytes, so the limit is 26 and just 8 of the next line's 22 bytes fit.
        // That piece must not stay in the file.
        const FileSizeLimit full(std::filesystem::file_size(file) + 8);
        capped.AppendLine(R"({"event":"cut short"})");
    }
    EXPECT_EQ(ReadFile(file), "{\"event\":\"first\"}\n");
    capped.AppendLine(R"({"event":"later"})");
    EXPECT_EQ(ReadFile(file), "{\"event\":\"first\"}\n{\"event\":\"later\"}\n");
}

TEST_F(CappedFileTest, AStartAfterATornLineBeginsOnALineOfItsOwn) {
    const auto file = DataPath() / "analytics.jsonl";
    WriteFile(file, "{\"event\":\"whole\"}\n{\"eve");
    // The torn piece ends without a newline, so one has to go in before the new line; the piece
    // itself is kept.
    CappedFile(file).AppendLine(R"({"event":"next"})");
    EXPECT_EQ(ReadFile(file), "{\"event\":\"whole\"}\n{\"eve\n{\"event\":\"next\"}\n");
}

}  // namespace
