#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

/// XML that people wrote. No document type or entity is ever fetched. `name` is for the message of a parse error.
namespace Zorvane::Internal::Xml {

/// With the standard entities in its texts replaced by their characters.
pugi::xml_document ParseForReading(std::string_view bytes, std::string_view name);

/// With its comments, white space, CDATA and entities as they were written, for `Print` to write again.
pugi::xml_document ParseForEditing(std::string_view bytes, std::string_view name);

/// Replaces all but the comments in an element of a document that is being edited.
void SetText(pugi::xml_node element, std::string_view text);

/// A document that is being edited, in UTF-8.
std::string Print(const pugi::xml_document& document);

}  // namespace Zorvane::Internal::Xml
