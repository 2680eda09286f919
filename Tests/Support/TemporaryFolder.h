#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

    /// Writes a file below the folder, and answers its full path.
    std::filesystem::path Write(const std::filesystem::path& file, std::string_view text) const;

private:
    std::filesystem::path _path;
};

/// Empty for a file that does not exist.
std::string ReadFile(const std::filesystem::path& file);

/// Makes the folders on the way.
void WriteFile(const std::filesystem::path& file, std::string_view text);

/// Copies a file, or a folder with the files in it, as a kill at this moment leaves them: each copy with the time
/// its file was last written, which the save's log of writes goes by. A file that is not there is left out.
void CopyAsLeft(const std::filesystem::path& from, const std::filesystem::path& to);

/// Makes a file or folder immutable, or mutable again: not even root may change it then. False where the file system
/// or the user cannot.
bool SetImmutable(const std::filesystem::path& path, bool immutable);
