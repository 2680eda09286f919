/*
 * Reads and writes bundles embedded in other data, where one "_id" string can stand for an asset
 * or a bare id.
 */
#include "Runtime/Manager/Item/SerializableItemBundle.h"

#include <stdexcept>

#include "Runtime/Manager/Data/JsonUtils.h"

using namespace Engine;
using Zorvane::Internal::SerializableItemBundle;

void Codec<SerializableItemBundle::Key>::Read(SerializableItemBundle::Key& key, const JsonReader& reader) {
    // Clears both members first, because JsonId prefers a non-empty jsonId and an old one would
    // hide a newly read item.
    key = {};
    // In content, "items/coin.json" loads the asset; from any other source the same text is kept
    // as a plain id.
    if (reader.Source().kind == JsonSource::Kind::Content && reader.AsString().ends_with(".json")) {
        ReadValue(key.item, reader);
    } else {
        key.jsonId = reader.AsString();
    }
}

void Codec<SerializableItemBundle::Key>::Write(const SerializableItemBundle::Key& key, JsonWriter writer) {
    writer.SetString(key.JsonId());
}

namespace Zorvane::Internal {

void SerializableItemBundle::Describe(TypeBuilder<SerializableItemBundle>& type) {
    type.Base<IItemBundle>()
        .Tag(JsonUtils::TypeTag("Zorvane.Internal.SerializableItemBundle"))
        .Field("_id", &SerializableItemBundle::_key)
        .Field("_amount", &SerializableItemBundle::_amount)
        .Validate(&SerializableItemBundle::Validate);
}

SerializableItemBundle::SerializableItemBundle(const IItemBundle& bundle)
    : _key{.item = nullptr, .jsonId = bundle.Id()}, _amount(bundle.Amount()) {}

void SerializableItemBundle::Validate() const {
    // Either form of key is enough, but one must be present.
    if (!_key.item && _key.jsonId.empty()) {
        throw std::invalid_argument("A bundle needs an _id");
    }
}

}  // namespace Zorvane::Internal
