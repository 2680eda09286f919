/*
 * Reads whole files, replaces them through a temporary neighbour, and cuts text into lines without
 * copying it. The views from SplitLines point into the caller's text, which must outlive them.
 */
#include "Editor/Support/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "Engine/Core/ScopeExit.h"

namespace fs = std::filesystem;

namespace Zorvane::Internal::Files {
namespace {

using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Takes the reason from errno, so call it before another library call can overwrite that.
[[noreturn]] void Fail(const char* problem, const fs::path& file) {
    throw fs::filesystem_error(problem, file, std::error_code(errno, std::generic_category()));
}

Stream Open(const fs::path& file, const char* mode) {
    Stream stream(std::fopen(file.c_str(), mode), std::fclose);
    if (!stream) {
        Fail("Cannot open", file);
    }
    return stream;
}

}  // namespace

std::string Read(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), Open(file, "rb").get()) != bytes.size()) {
        Fail("Cannot read", file);
    }
    return bytes;
}

void Replace(const fs::path& file, std::string_view bytes) {
    // Resolves links first, since renaming onto a link would replace the link itself. The draft
    // lies in the target's own folder, which keeps the rename within one file system.
    const fs::path target = fs::weakly_canonical(file);
    const fs::path draft = fmt::format("{}.{}.tmp", target.string(), getpid());
    const Stream stream = Open(draft, "wb");
    // Registered only once the draft is open. After a successful rename it finds nothing to
    // remove.
    const Engine::ScopeExit removeDraft([&] { fs::remove(draft); });
    if (fs::exists(target)) {
        fs::permissions(draft, fs::status(target).permissions());
    }
    // fflush hands the buffered bytes to the system and fsync then puts them on disk, both before
    // the rename makes them the real file.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) != bytes.size() || std::fflush(stream.get()) != 0 ||
        fsync(fileno(stream.get())) != 0) {
        Fail("Cannot write", file);
    }
    fs::rename(draft, target);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further "\n" the count is huge and substr stops at the end of the text.
        // "a\r\nb" gives "a" and "b".
        const std::string_view line = text.substr(start, text.find('\n', start) - start);
        start += line.size() + 1;
        lines.push_back(line.substr(0, line.size() - line.ends_with('\r')));
    }
    return lines;
}

}  // namespace Zorvane::Internal::Files
