/*
 * Appends lines to a capped file, both on direct request and, once switched on, for exceptions
 * heard through the engine's log.
 */
#include "Platform/Firebase/Crashlytics.h"

#include <memory>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/CappedFile.h"
#include "Engine/Core/Log.h"

using namespace Engine;

namespace Platform::Crashlytics {
namespace {

struct Reporter {
    /// Shared with the log's listener, which still hears entries while the application is taken down.
    std::shared_ptr<CappedFile> file = std::make_shared<CappedFile>(Application::Current().Folder(), "crash.log");
    bool reportsExceptions = false;
};

}  // namespace

void ReportUncaughtExceptionsAsFatal() {
    Reporter& reporter = Shared<Reporter>();
    // Only the first call adds a listener; a second one would write each exception twice. `Log`
    // needs no such call, as the shared reporter opens the file on first use.
    if (std::exchange(reporter.reportsExceptions, true)) {
        return;
    }
    Engine::Log::Listen([file = reporter.file](const LogEntry& entry) {
        if (entry.level == LogLevel::Exception) {
            file->AppendLine("FATAL: " + entry.message);
        }
    });
}

void Log(std::string_view line) {
    Shared<Reporter>().file->AppendLine(line);
}

}  // namespace Platform::Crashlytics
