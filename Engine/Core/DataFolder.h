#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// The folder that holds everything the game writes, claimed for one running copy.
class DataFolder {
public:
    /// Creates the folder when it is missing. Throws when another running copy has claimed it. An empty `path` gives
    /// a folder of this run's own, which is removed at its end: nothing is kept.
    explicit DataFolder(std::filesystem::path path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    /// The folder of that name in the user's XDG data folder, or in the home folder that the user database gives
    /// when the environment names none; empty when there is no home at all.
    static std::filesystem::path DefaultFor(const std::filesystem::path& name);

    const std::filesystem::path& Path() const { return _path; }
    /// The folder that this copy holds, open, or -1: files in it are made relative to it, so that none is made in a
    /// folder that has taken its place.
    int Descriptor() const { return _descriptor; }
    /// True for a folder of this run's own.
    bool KeepsNothing() const { return _scratch; }

    /// Makes the folder again when it has gone, and holds the lock on the folder that is there now. False when
    /// another running copy has claimed that one.
    bool Claim();

private:
    /// Opens the folder there and locks it; false when another copy holds it.
    bool Lock();

    std::filesystem::path _path;
    /// A file descriptor, -1 when none; the system releases its lock even when the game is killed.
    int _descriptor = -1;
    bool _scratch = false;
};

/// The text of a file that the player or another program may have put in the data folder; none when it does not
/// exist. Throws, naming the file, for one larger than `limit` bytes or that is no plain file (a device never ends).
std::optional<std::string> ReadOutsideFile(const std::filesystem::path& file, std::size_t limit);

}  // namespace Engine
