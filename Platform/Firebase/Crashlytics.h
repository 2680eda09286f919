#pragma once

#include <string_view>

/// Stands in for the crash reporter. It sends nothing anywhere, and writes `crash.log` in the data folder.
namespace Platform::Crashlytics {

/// From now on each exception that reaches the engine log adds a line that begins with "FATAL: ".
void ReportUncaughtExceptionsAsFatal();

void Log(std::string_view line);

}  // namespace Platform::Crashlytics
