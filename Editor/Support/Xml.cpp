/*
 * Parses XML in two ways and prints the edited kind. For reading, entities become characters. For
 * editing, values stay in their raw, escaped form from ParseForEditing to Print, which writes them
 * without escaping, so whatever is put in between must already be escaped, as SetText does. Both
 * parsers share Load and its check of what stands outside the root.
 */
#include "Editor/Support/Xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "Engine/Core/Parse.h"

using namespace Engine;

namespace Zorvane::Internal::Xml {
namespace {

[[noreturn]] void Fail(std::string_view name, std::string_view problem) {
    throw std::runtime_error(fmt::format("{} is not usable XML: {}", name, problem));
}

/// Read as a fragment, a document keeps what stands round its root, but the library no longer checks that.
pugi::xml_encoding Load(pugi::xml_document& document, std::string_view bytes, std::string_view name, unsigned options) {
    const auto result = document.load_buffer(bytes.data(), bytes.size(), options | pugi::parse_fragment);
    if (!result) {
        Fail(name, fmt::format("{} at character {}", result.description(), result.offset));
    }
    const auto isText = [](pugi::xml_node node) {
        return node.type() == pugi::node_pcdata && !Parse::Trim(node.value()).empty();
    };
    // Fragment mode accepts several roots and loose text, so both are refused here. Comments
    // beside the root may stay.
    if (document.select_nodes("/*").size() > 1 || document.find_child(isText)) {
        Fail(name, "there is content outside its root element");
    }
    return result.encoding;
}

/// The library converts the encodings that it knows to UTF-8, and takes any other for UTF-8.
void DeclareUtf8(pugi::xml_document& document, pugi::xml_encoding readAs, std::string_view name) {
    pugi::xml_attribute declared = document.first_child().attribute("encoding");
    if (document.first_child().type() != pugi::node_declaration || !declared ||
        Parse::ToLower(declared.value()) == "utf-8") {
        return;
    }
    // A declared ISO-8859-1 is converted on loading, so its declaration is rewritten below. For
    // windows-1251 the library falls back to UTF-8, which would misread the letters, so it is
    // refused.
    if (readAs == pugi::encoding_utf8) {
        Fail(name, fmt::format("the encoding {} is not supported", declared.value()));
    }
    declared.set_value("utf-8");
}

std::string Escape(std::string_view text, std::string_view signs) {
    std::string escaped;
    for (const char sign : text) {
        // A character outside `signs` becomes '\0' and lands in the default case, which copies it.
        // With "&<>" a double quote therefore stays as it is.
        switch (signs.find(sign) == std::string_view::npos ? '\0' : sign) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += sign;
        }
    }
    return escaped;
}

}  // namespace

pugi::xml_document ParseForReading(std::string_view bytes, std::string_view name) {
    pugi::xml_document document;
    Load(document, bytes, name, pugi::parse_default);
    // Fragment mode also loads an empty text without an error.
    if (!document.document_element()) {
        Fail(name, "it has no root element");
    }
    return document;
}

pugi::xml_document ParseForEditing(std::string_view bytes, std::string_view name) {
    // parse_escapes and parse_eol are left out on purpose: with them, entities and line ends would
    // be changed on loading and could not be printed as written.
    constexpr unsigned Verbatim = pugi::parse_cdata | pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype |
                                  pugi::parse_declaration | pugi::parse_ws_pcdata;
    pugi::xml_document document;
    DeclareUtf8(document, Load(document, bytes, name, Verbatim), name);
    // Every value is printed between double quotes, also one that was written between single ones.
    for (const pugi::xpath_node& found : document.select_nodes("//@*")) {
        // Only the double quote is escaped, since the rest of the value is still raw: an &amp;
        // must not become &amp;amp;. The value 'say "x"' becomes say &quot;x&quot;.
        found.attribute().set_value(Escape(found.attribute().value(), "\"").c_str());
    }
    return document;
}

void SetText(pugi::xml_node element, std::string_view text) {
    // Checked before anything is removed, so a refused text leaves the element unchanged. The
    // unsigned type matters: as signed chars, the bytes of non-ASCII letters would be negative and
    // be refused.
    if (std::ranges::any_of(text, [](unsigned char sign) { return sign < ' ' && sign != '\t' && sign != '\n'; })) {
        throw std::invalid_argument("XML text cannot hold control characters");
    }
    // Removes one child per round, and ends when the search yields a null node, which remove_child
    // rejects.
    while (element.remove_child(
        element.find_child([](pugi::xml_node child) { return child.type() != pugi::node_comment; }))) {
    }
    element.append_child(pugi::node_pcdata).set_value(Escape(text, "&<>").c_str());
}

std::string Print(const pugi::xml_document& document) {
    std::ostringstream text;
    // Without format_no_declaration the library would add a declaration to a document that has
    // none. One that was parsed is still printed.
    document.save(text, "", pugi::format_raw | pugi::format_no_escapes | pugi::format_no_declaration,
                  pugi::encoding_utf8);
    return std::move(text).str();
}

}  // namespace Zorvane::Internal::Xml
