/*
 * Reads the advertising id from a file and starts a separate program to open addresses. Failures
 * of either are logged rather than thrown to the caller.
 */
#include "Platform/Device/Device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <sstream>
#include <stdexcept>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Platform {

Device::Device() : versionName(PLUMWICK_VERSION_NAME), versionCode(PLUMWICK_VERSION_CODE) {}

std::optional<std::string> Device::AdvertisingId() const {
    constexpr std::size_t SizeLimit = 1024;  // An id has 36 characters.
    try {
        const auto text =
            Engine::ReadOutsideFile(Engine::Application::Current().DataPath() / "advertising-id.txt", SizeLimit);
        std::istringstream words(text.value_or(""));
        std::string id;
        // `>>` skips leading blanks and stops at the next one, so a trailing line break is
        // dropped, and a file of blanks gives no id.
        return words >> id ? std::optional(id) : std::nullopt;
    } catch (const std::runtime_error& error) {
        Engine::Log::Error("The advertising id is not read: {}", error.what());
        return std::nullopt;
    }
}

void Device::OpenUrl(const std::string& url) {
    // `waitpid` gives 0 only for a handler that still runs. Ended ones are reaped here, at the
    // next call; otherwise they would stay as zombies.
    std::erase_if(_handlers, [](pid_t handler) { return waitpid(handler, nullptr, WNOHANG) != 0; });

    // No shell is involved: the address reaches the program as one argument, whatever it holds.
    std::string program = "xdg-open";
    std::string argument = url;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t handler = 0;
    // `posix_spawnp` returns the error number itself, and `handler` is meaningful only when that
    // is 0.
    if (const int error = posix_spawnp(&handler, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Engine::Log::Error("Cannot open an address with {}: {}", program, std::strerror(error));
    } else {
        _handlers.push_back(handler);
    }
}

}  // namespace Platform
