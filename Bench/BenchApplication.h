#pragma once

#include "Assets/Scripts/GameTypes.h"
#include "Engine/Core/Application.h"
#include "Tests/Support/TemporaryFolder.h"

/// A fresh engine at 720 x 1280 on an empty data folder, for one benchmark.
class BenchApplication {
public:
    static constexpr float Frame = 1.0f / 60;

    BenchApplication() : _application({.dataFolder = _folder.Path(), .resourceFolders = {_folder.Path()}, .seed = 1}) {
        RegisterGameTypes();
    }

    void Step(float seconds = Frame) { _application.Step(seconds); }

    /// Adds a file to the resources, in front of the game's own.
    void WriteResource(const std::filesystem::path& path, std::string_view text) { _folder.Write(path, text); }

private:
    TemporaryFolder _folder;
    Engine::Application _application;
};
