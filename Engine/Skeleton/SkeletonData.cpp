/*
 * Turns a skeleton's JSON into lists of bones, slots, skins and keyed animations that refer to one
 * another by index, and samples the bone timelines. The constructor drives it all, handing each
 * named entry of a section to the matching reader. The order of the sections matters, because
 * slots and animations look up names that must already be stored. Pictures are resolved during
 * this reading: those a skin names go into that skin, those that slots and animation keys name go
 * into the default skin.
 */
#include "Engine/Skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

using Channel = KeyedAnimation::Channel;

// Each member's name is checked, so a misspelt optional field is reported at its place instead of
// silently leaving the default.
void AllowOnly(const JsonReader& object, std::initializer_list<std::string_view> names) {
    object.ForEachMember([&](const std::string& name, const JsonReader& member) {
        if (std::ranges::find(names, name) == names.end()) {
            member.Fail("unknown field");
        }
    });
}

template <class T>
void ReadIfGiven(T& value, const JsonReader& object, std::string_view name) {
    if (object.Has(name)) {
        ReadValue(value, object.Member(name));
    }
}

/// A single number stands for both axes.
Vector2 ReadPair(const JsonReader& reader) {
    // A rotation key goes through here as well: 20 becomes (20, 20), and its degrees are taken
    // from x.
    return reader.IsNumber() ? Vector2(reader.AsFloat()) : ReadValue<Vector2>(reader);
}

/// Calls `read(time, key)` for each key, and answers the time of the last.
template <class Read>
float ReadKeys(const JsonReader& keys, Read read) {
    // Starting from 0 makes a negative first time fail the same check as a time that runs
    // backwards. Equal times pass, which allows a sudden jump. Without keys the answer is 0.
    float time = 0;
    keys.ForEachElement([&](const JsonReader& key) {
        if (key.Size() < 2 || key.Size() > 3 || key.Element(0).AsFloat() < time) {
            key.Fail("expected [time, value] or [time, value, ease], no earlier than the key before");
        }
        time = key.Element(0).AsFloat();
        read(time, key);
    });
    return time;
}

Channel ChannelNamed(std::string_view name, const JsonReader& place) {
    // ReadTimeline deals with "attachment" before it calls this, which is why the message offers a
    // name that is not accepted here.
    if (name != "move" && name != "rotate" && name != "scale") {
        place.Fail("expected move, rotate, scale or attachment");
    }
    return name == "move" ? Channel::Move : name == "rotate" ? Channel::Rotate : Channel::Scale;
}

template <class Named>
std::size_t IndexOf(const std::vector<Named>& list, std::string_view name, std::string_view kind) {
    // Of entries with the same name, the first is found.
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) {
        throw std::invalid_argument(fmt::format("The skeleton has no {} \"{}\"", kind, name));
    }
    return found - list.begin();
}

}  // namespace

// An entry of the other skin replaces one of the same name even if its picture is null, so a skin
// can also hide an attachment. Names that the other lacks keep their picture.
void Skin::AddSkin(const Skin& other) {
    for (const auto& [attachment, picture] : other.pictures) {
        pictures[attachment] = picture;
    }
}

Vector2 KeyedAnimation::BoneTimeline::At(float time) const {
    // Finds the first key later than the time. The key before it exists because ReadTimeline puts
    // one at 0 and the search never starts below 0. Of several keys at one time the last counts,
    // so a key given at 0 overrules the implied one.
    const auto next = std::ranges::upper_bound(keys, std::max(time, 0.0f), {}, &BoneKey::time);
    const BoneKey& last = next[-1];
    if (next == keys.end()) {
        return last.value;
    }
    // The ease belongs to the key being approached. With 0 at 0 s and 20 at 0.5 s, time 0.25 is
    // halfway, and in-out-sine gives 10. The divisor is above zero, since the next key is later
    // than the time and the last one is not.
    return glm::mix(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

SkeletonData::SkeletonData(const AssetFile& file) {
    const Json json = ParseJson(file.ReadAll(), file.path);
    const JsonSource source{.file = file.path};
    const JsonReader root(json, source);
    AllowOnly(root, {"atlas", "mix", "bones", "skins", "slots", "animations"});
    // Must be read before the sections below, as FindPicture chooses between atlas and files by
    // it.
    ReadIfGiven(_atlasAsset, root, "atlas");
    ReadIfGiven(_mixDuration, root, "mix");

    const auto readEach = [&](std::string_view section, auto read) {
        if (root.Has(section)) {
            root.Member(section).ForEachMember([&](const std::string& name, const JsonReader& reader) {
                reader.Blame([&] { (this->*read)(name, reader); });
            });
        }
    };
    // Slots need the bones' indices, and ReadAttachment accepts a name without a picture of its
    // own only if a skin already read has it. Animations need both bones and slots. A section that
    // is left out leaves its list empty.
    readEach("bones", &SkeletonData::ReadBone);
    readEach("skins", &SkeletonData::ReadSkin);
    readEach("slots", &SkeletonData::ReadSlot);
    readEach("animations", &SkeletonData::ReadAnimation);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    const auto found = std::ranges::find(_skins, name, &Skin::name);
    return found == _skins.end() ? nullptr : &*found;
}

std::size_t SkeletonData::BoneIndex(std::string_view name) const {
    return IndexOf(_bones, name, "bone");
}

std::size_t SkeletonData::SlotIndex(std::string_view name) const {
    return IndexOf(_slots, name, "slot");
}

const KeyedAnimation& SkeletonData::GetAnimation(std::string_view name) const {
    return _animations[IndexOf(_animations, name, "animation")];
}

void SkeletonData::ReadBone(const std::string& name, const JsonReader& reader) {
    AllowOnly(reader, {"parent", "position", "rotation", "scale"});
    Bone bone{name};
    // The bone itself is added only at the end, so a parent has to be stored already and a bone
    // cannot be its own. A parent's index is therefore always lower than its child's.
    if (reader.Has("parent")) {
        bone.parent = BoneIndex(reader.Member("parent").AsString());
    }
    ReadIfGiven(bone.setup.position, reader, "position");
    ReadIfGiven(bone.setup.rotation, reader, "rotation");
    if (reader.Has("scale")) {
        bone.setup.scale = ReadPair(reader.Member("scale"));
    }
    _bones.push_back(std::move(bone));
}

void SkeletonData::ReadSkin(const std::string& name, const JsonReader& reader) {
    Skin& skin = _skins.emplace_back(Skin{name});
    reader.ForEachMember([&](const std::string& attachment, const JsonReader& picture) {
        // The entry is made even when the picture is null. For an empty name it stays so, which
        // lets a skin show nothing for an attachment.
        skin.pictures[attachment] = FindPicture(picture);
        if (!skin.pictures[attachment] && !picture.AsString().empty()) {
            picture.Fail("no such picture");
        }
    });
}

void SkeletonData::ReadSlot(const std::string& name, const JsonReader& reader) {
    if (reader.IsString()) {
        _slots.push_back({name, BoneIndex(name), ReadAttachment(reader)});
        return;
    }
    AllowOnly(reader, {"bone", "attachment"});
    _slots.push_back({name, BoneIndex(reader.Member("bone").AsString()),
                      reader.Has("attachment") ? ReadAttachment(reader.Member("attachment")) : ""});
}

void SkeletonData::ReadAnimation(const std::string& name, const JsonReader& reader) {
    KeyedAnimation& animation = _animations.emplace_back(KeyedAnimation{name});
    reader.ForEachMember([&](const std::string& target, const JsonReader& timelines) {
        // The other members are named after bones and slots, so they cannot be checked against a
        // fixed list; ReadTimeline's lookups reject unknown ones.
        if (target != "duration") {
            timelines.ForEachMember([&](const std::string& channel, const JsonReader& keys) {
                ReadTimeline(animation, target, channel, keys);
            });
        }
    });
    // Read last so that it replaces the end time gathered from the keys, whether longer or
    // shorter: with a last key at 1 and a duration of 1.5, the result is 1.5.
    ReadIfGiven(animation.duration, reader, "duration");
}

void SkeletonData::ReadTimeline(KeyedAnimation& animation, const std::string& target, const std::string& channel,
                                const JsonReader& keys) {
    float end = 0;
    if (channel == "attachment") {
        auto& timeline = animation.slots.emplace_back(KeyedAnimation::SlotTimeline{SlotIndex(target)});
        end = ReadKeys(keys, [&](float time, const JsonReader& key) {
            timeline.keys.push_back({time, ReadAttachment(key.Element(1))});
        });
    } else {
        auto& timeline =
            animation.bones.emplace_back(KeyedAnimation::BoneTimeline{BoneIndex(target), ChannelNamed(channel, keys)});
        // The neutral value, so the timeline starts from the set-up pose: scales multiply, the
        // others add. Its ease is never used, as nothing leads up to it. Slot timelines get no
        // such key.
        timeline.keys.push_back({0, Vector2(timeline.channel == Channel::Scale ? 1 : 0)});
        end = ReadKeys(keys, [&](float time, const JsonReader& key) {
            const Ease ease = key.Size() > 2 ? ReadValue<Ease>(key.Element(2)) : Ease::InOutSine;
            timeline.keys.push_back({time, ReadPair(key.Element(1)), ease});
        });
    }
    animation.duration = std::max(animation.duration, end);
}

std::string SkeletonData::ReadAttachment(const JsonReader& reader) {
    const std::string& name = reader.AsString();
    const auto isInSkin = [&](const Skin& skin) { return skin.pictures.contains(name); };
    // The picture is kept under its name in the default skin, whether a slot or an animation key
    // mentions it. A name without one passes only if it is empty or some skin has an entry for it.
    if (const auto picture = FindPicture(reader)) {
        _defaultSkin.pictures[name] = picture;
    } else if (!name.empty() && std::ranges::none_of(_skins, isInSkin)) {
        reader.Fail("no such picture, and no skin has one for it");
    }
    return name;
}

std::shared_ptr<Sprite> SkeletonData::FindPicture(const JsonReader& reader) const {
    if (_atlasAsset) {
        const auto atlas = _atlasAsset->GetAtlas(false);
        return atlas ? atlas->Find(reader.AsString()) : nullptr;
    }
    const std::filesystem::path folder = std::filesystem::path(reader.Source().file).parent_path();
    // Names are relative to the skeleton's file: "../tail" in "cats/cat.json" becomes "tail.svg".
    // Existence is checked first, so that a missing picture is answered as null and the callers
    // decide whether that is an error.
    const std::string path = (folder / (reader.AsString() + ".svg")).lexically_normal();
    return Resources::Exists(path) ? Resources::Load<Sprite>(path) : nullptr;
}

}  // namespace Engine
