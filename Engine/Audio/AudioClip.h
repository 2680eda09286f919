#pragma once

#include <filesystem>
#include <optional>

#include "Engine/Content/Asset.h"

namespace Engine {

/// An Ogg Vorbis file. Nothing is read until it is played, and nothing is decoded without a sound device.
class AudioClip : public Asset {
public:
    explicit AudioClip(const AssetFile& file) : _file(file) {}

    const std::filesystem::path& Location() const { return _file.location; }

    /// Seconds. Throws for a file of another format.
    float Length() const;

private:
    AssetFile _file;
    mutable std::optional<float> _length;
};

}  // namespace Engine
