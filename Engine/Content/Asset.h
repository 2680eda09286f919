#pragma once

#include <filesystem>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Type.h"

namespace Engine {

/// Content that is loaded once and shared; hold it by `shared_ptr`.
///
/// A configuration asset is a JSON object with "$type" and its described fields, in a file of its own or in the place
/// that uses it. A kind with a file format of its own (a picture, a sound) has instead a constructor from an
/// `AssetFile`, and should leave the heavy work until it is first used.
class Asset : public Object {
public:
    static void Describe(TypeBuilder<Asset>&) {}

    /// The resource path; empty for an asset made in code.
    const std::string& Path() const { return _path; }

    /// The file's name without its extension.
    std::string Name() const { return std::filesystem::path(_path).stem(); }

protected:
    /// The fields have been read.
    virtual void OnEnabled() {}

private:
    friend class Resources;

    std::string _path;
};

struct AssetFile {
    std::string path;                ///< The resource path, for messages.
    std::filesystem::path location;  ///< Where it lies on disk. It exists.

    std::string ReadAll() const;
};

}  // namespace Engine
