/*
 * Reads the identifiers of one ad network from a stored file, and can replace that file with a
 * downloaded one. Read and Fetch pass their text through the same Identifiers step, which picks
 * the CSV or the property list parser, so a download is judged by the rules that later apply to
 * reading it. Both treat a text without identifiers as an error. BuiltIn turns the table of known
 * files and the project's settings into readers.
 */
#include "Editor/SkAdNetwork/SkAdNetworkReader.h"

#include <stdexcept>
#include <utility>

#include "Editor/Support/Files.h"
#include "Editor/Support/Http.h"
#include "Editor/Support/Xml.h"
#include "Engine/Core/Parse.h"
#include "Runtime/EditorSupport/EditorUtils.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

struct BuiltInList {
    const char* file;
    SkAdNetworkFormat format;
    bool isPublished;
};

// The file names are also the keys under which the settings give download addresses. The general
// list comes first, so a merged read that keeps first appearances follows its order before that of
// the single networks.
constexpr BuiltInList BuiltInLists[] = {
    {"general_skadnetwork_ids.csv", SkAdNetworkFormat::Csv, false},
    {"applovin.xml", SkAdNetworkFormat::Xml, true},
    {"admob.xml", SkAdNetworkFormat::Xml, false},
    {"fyber.xml", SkAdNetworkFormat::Xml, true},
    {"inmobi.xml", SkAdNetworkFormat::Xml, true},
    {"ironsource.xml", SkAdNetworkFormat::Xml, true},
    {"liftoff.xml", SkAdNetworkFormat::Xml, true},
    {"mintegral.xml", SkAdNetworkFormat::Xml, true},
    {"pangle.xml", SkAdNetworkFormat::Xml, false},
};

/// Empty for a shorter line. A comma between double quotes, as in a company's name, separates nothing.
std::string ThirdField(std::string_view line) {
    std::string field;
    int index = 0;
    bool isQuoted = false;
    for (const char sign : line) {
        // Each quote flips the state, and a comma counts only outside quotes. In 1,"A, B",x.id the
        // comma after A is part of the second field, so index reaches 2 just before x.id, which is
        // returned.
        isQuoted ^= sign == '"';
        if (sign == ',' && !isQuoted) {
            ++index;
        } else if (index == 2) {
            field += sign;
        }
    }
    return std::string(Parse::Trim(field, " \r\""));
}

std::vector<std::string> ReadCsv(std::string_view text) {
    const std::vector lines = Files::SplitLines(text);
    std::vector<std::string> identifiers;
    // Starts at 1 to pass over the header. Blank lines and lines with fewer than three fields
    // yield an empty string and are dropped.
    for (std::size_t index = 1; index < lines.size(); ++index) {
        if (std::string identifier = ThirdField(lines[index]); !identifier.empty()) {
            identifiers.push_back(std::move(identifier));
        }
    }
    return identifiers;
}

/// Either a property list whose dictionary holds the array of networks, or that array alone, as lists are often
/// published; there each network's identifier is the string after its key.
constexpr const char* IdentifierPaths =
    "/plist/dict/array/dict/string"
    " | /array/dict/key[. = 'SKAdNetworkIdentifier']/following-sibling::string[1]"
    " | /plist/array/dict/key[. = 'SKAdNetworkIdentifier']/following-sibling::string[1]";

std::vector<std::string> ReadPropertyList(std::string_view text, std::string_view name) {
    const pugi::xml_document document = Xml::ParseForReading(text, name);
    std::vector<std::string> identifiers;
    // The first path takes every string in a network's dictionary, whatever its key. The other two
    // take only the nearest string after the identifier's key, so further strings in the same
    // dictionary are left out.
    for (const pugi::xpath_node& found : document.select_nodes(IdentifierPaths)) {
        identifiers.push_back(pugi::xpath_query("string()").evaluate_string(found));
    }
    return identifiers;
}

}  // namespace

SkAdNetworkFolder SkAdNetworkFolder::FromAssetId(std::string_view parentGuid) {
    return {EditorUtils::GuidToAssetPath(parentGuid), EditorUtils::LoadAssetAtPath<std::string>};
}

// The loader never gives null here: Files::Read throws for a file that it cannot read, and that
// exception reaches the caller of Read.
SkAdNetworkFolder SkAdNetworkFolder::OnDisk(std::filesystem::path path) {
    return {std::move(path), [](const std::string& file) { return std::make_shared<std::string>(Files::Read(file)); }};
}

SkAdNetworkReader::SkAdNetworkReader(SkAdNetworkFolder folder, std::string filename, std::optional<std::string> url,
                                     SkAdNetworkFormat format)
    : _folder(std::move(folder)), _filename(std::move(filename)), _url(std::move(url)), _format(format) {}

std::vector<SkAdNetworkReader::Pointer> SkAdNetworkReader::BuiltIn(const SkAdNetworkSettings& settings) {
    std::vector<Pointer> readers;
    for (const auto& [file, format, isPublished] : BuiltInLists) {
        // A list gets an address only if the table marks it as published and the settings name
        // one. Otherwise its reader has no URL, and its Fetch ends at once without touching the
        // stored file.
        const bool hasAddress = isPublished && settings.addresses.contains(file);
        const auto url = hasAddress ? std::optional(settings.addresses.at(file)) : std::nullopt;
        readers.push_back(std::make_shared<SkAdNetworkReader>(settings.folder, file, url, format));
    }
    if (!settings.engineVendorFile.empty()) {
        readers.push_back(std::make_shared<SkAdNetworkReader>(settings.folder, settings.engineVendorFile, std::nullopt,
                                                              SkAdNetworkFormat::Xml));
    }
    return readers;
}

Task<> SkAdNetworkReader::Fetch() {
    if (!_url) {
        co_return;
    }
    // Taken before the download, so an unknown folder fails without a request being made.
    const std::filesystem::path file = FilePath();
    const std::string body = Http::Get(*_url);
    // Parsing comes before the replacement: an answer that is malformed or lists nothing throws
    // here, and the stored list stays as it was.
    if (Identifiers(body).empty()) {
        throw std::runtime_error(*_url + ": the answer lists no identifiers");  // Such as a page that asks to log in.
    }
    Files::Replace(file, body);
}

std::vector<std::string> SkAdNetworkReader::Read() const {
    const auto text = _folder.load(FilePath());
    if (!text) {
        throw std::runtime_error("Cannot load " + FilePath().string());
    }
    auto identifiers = Identifiers(*text);
    // An empty result counts as a failure, so that a file in an unexpected layout is reported
    // rather than passed on as a network without identifiers.
    if (identifiers.empty()) {
        throw std::runtime_error(FilePath().string() + " lists no identifiers");
    }
    return identifiers;
}

std::filesystem::path SkAdNetworkReader::FilePath() const {
    if (!_folder.path) {
        throw std::runtime_error("Cannot find the folder of " + _filename);
    }
    return *_folder.path / _filename;
}

std::vector<std::string> SkAdNetworkReader::Identifiers(std::string_view text) const {
    switch (_format) {
        case SkAdNetworkFormat::Csv:
            return ReadCsv(text);
        case SkAdNetworkFormat::Xml:
            return ReadPropertyList(text, _filename);
    }
    return {};
}

}  // namespace Zorvane::Internal
