#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// The folder that holds everything the game writes, claimed for one running copy.
class DataFolder {
public:
    /// Creates the folder when it is missing. Throws when another running copy has claimed it.
    explicit DataFolder(std::filesystem::path path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    /// The folder of that name in the user's XDG data folder.
    static std::filesystem::path DefaultFor(const std::filesystem::path& name);

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    /// A file descriptor, -1 when none; the system releases its lock even when the game is killed.
    int _descriptor = -1;
};

/// The text of a file that the player or another program may have put in the data folder; none when it does not
/// exist. Throws, naming the file, for one larger than `limit` bytes or that is no plain file (a device never ends).
std::optional<std::string> ReadOutsideFile(const std::filesystem::path& file, std::size_t limit);

}  // namespace Engine
