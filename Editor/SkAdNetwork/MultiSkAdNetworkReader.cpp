/*
 * Joins several identifier lists behind the interface of one. Fetch refreshes them in turn and
 * carries on after a failure, whereas Read lets the first exception through, so one unreadable
 * list fails the whole read.
 */
#include "Editor/SkAdNetwork/MultiSkAdNetworkReader.h"

#include <unordered_set>

#include "Engine/Core/Log.h"

using namespace Engine;

namespace Zorvane::Internal {

MultiSkAdNetworkReader MultiSkAdNetworkReader::General(const SkAdNetworkSettings& settings) {
    return MultiSkAdNetworkReader(SkAdNetworkReader::BuiltIn(settings));
}

Task<> MultiSkAdNetworkReader::Fetch() {
    const Items items = _items;  // The flow may outlive this reader.
    for (std::size_t index = 0; index < items.size(); ++index) {
        Log::Info("{0}: process {1}/{2}", "MultiSkAdNetworkReader", index + 1, items.size());
        try {
            co_await items[index]->Fetch();
        } catch (const std::exception& error) {
            Log::Write(LogLevel::Error, error.what());
        }
    }
    Log::Info("MultiSkAdNetworkReader: completed");
}

std::vector<std::string> MultiSkAdNetworkReader::Read() const {
    std::vector<std::string> identifiers;
    std::unordered_set<std::string> seen;
    for (const auto& item : _items) {
        for (std::string& identifier : item->Read()) {
            // The set takes a copy, so the string is still whole when the next line moves it.
            // Lists of a, b and b, c give a, b, c.
            if (seen.insert(identifier).second) {
                identifiers.push_back(std::move(identifier));
            }
        }
    }
    return identifiers;
}

}  // namespace Zorvane::Internal
