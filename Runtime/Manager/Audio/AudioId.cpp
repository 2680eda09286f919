#include "Runtime/Manager/Audio/AudioId.h"

#include <algorithm>
#include <map>

namespace Zorvane {
namespace {

/// Like the descriptions of types, these never change and so belong to the process.
std::map<std::string_view, const AudioIdType*>& Published() {
    static std::map<std::string_view, const AudioIdType*> types;
    return types;
}

}  // namespace

const AudioIdType* AudioIdType::Find(std::string_view name) {
    const auto found = Published().find(name.substr(0, name.find(',')));
    return found == Published().end() ? nullptr : found->second;
}

void AudioIdType::Publish(const AudioIdType& type) {
    Published()[type.name] = &type;
}

std::string AudioId::ToString() const {
    const auto member = std::ranges::find(_type->members, _number, &Engine::EnumMember::value);
    return _type->name + '.' + (member == _type->members.end() ? std::to_string(_number) : std::string(member->name));
}

}  // namespace Zorvane
