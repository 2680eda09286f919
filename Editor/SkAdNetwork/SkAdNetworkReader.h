#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Editor/SkAdNetwork/ISkAdNetworkReader.h"

namespace Zorvane::Internal {

/// `Csv` has a header line, and the identifier in each further line's third field. `Xml` is a property list.
enum class SkAdNetworkFormat { Csv, Xml };

/// Where the lists lie, and how one is loaded.
struct SkAdNetworkFolder {
    /// An editor's asset folder. The running game has no editor, so there no list can be read or stored.
    static SkAdNetworkFolder FromAssetId(std::string_view parentGuid);
    static SkAdNetworkFolder OnDisk(std::filesystem::path path);

    std::optional<std::filesystem::path> path;
    std::function<std::shared_ptr<std::string>(const std::string& filePath)> load;  ///< Null when it cannot.
};

/// What a project says about the built-in lists.
struct SkAdNetworkSettings {
    SkAdNetworkFolder folder;
    std::map<std::string, std::string> addresses;  ///< Of the lists that their networks publish, by file name.
    std::string engineVendorFile;                  ///< The list of the engine vendor's network; empty for none.
};

/// One network's list. A download blocks until it is over.
class SkAdNetworkReader final : public ISkAdNetworkReader {
public:
    using Pointer = std::shared_ptr<ISkAdNetworkReader>;

    SkAdNetworkReader(SkAdNetworkFolder folder, std::string filename, std::optional<std::string> url,
                      SkAdNetworkFormat format);

    /// The general list of all networks, and then each network's own.
    static std::vector<Pointer> BuiltIn(const SkAdNetworkSettings& settings);

    Engine::Task<> Fetch() override;
    std::vector<std::string> Read() const override;

private:
    std::filesystem::path FilePath() const;
    std::vector<std::string> Identifiers(std::string_view text) const;

    SkAdNetworkFolder _folder;
    std::string _filename;
    std::optional<std::string> _url;
    SkAdNetworkFormat _format;
};

}  // namespace Zorvane::Internal
