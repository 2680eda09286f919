#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Skeleton/Atlas.h"
#include "Engine/Tween/Ease.h"

namespace Engine {

/// A bone's placement in its parent.
struct BonePose {
    Vector2 position{0};  ///< The parent's units.
    float rotation = 0;   ///< Degrees.
    Vector2 scale{1};     ///< A factor on each axis.
};

/// Pictures for attachment names.
struct Skin {
    /// Takes the other's pictures, over its own.
    void AddSkin(const Skin& other);

    std::string name;
    std::map<std::string, std::shared_ptr<Sprite>> pictures;
};

/// Keyed changes to a skeleton's set-up pose.
struct KeyedAnimation {
    enum class Channel { Move, Rotate, Scale };

    struct BoneKey {
        float time;     ///< Seconds into the animation.
        Vector2 value;  ///< As its channel: the parent's units, degrees in x, or factors.
        Ease ease;      ///< Of the way from the key before.
    };
    struct BoneTimeline {
        std::size_t bone;  ///< An index into the bones.
        Channel channel;
        std::vector<BoneKey> keys;  ///< In order, the first at time 0.

        Vector2 At(float time) const;
    };

    struct SlotKey {
        float time;  ///< Seconds into the animation.
        std::string attachment;
    };
    struct SlotTimeline {
        std::size_t slot;           ///< An index into the slots.
        std::vector<SlotKey> keys;  ///< In order.
    };

    std::string name;
    float duration = 0;  ///< Seconds.
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

/// A skeleton's JSON file:
///
///     {
///       "bones": {
///         "Body": {},
///         "Head": {"parent": "Body", "position": [0, 2.6]},
///         "Tail": {"parent": "Body", "position": [-0.3, -0.8], "rotation": 10, "scale": [-1, 1]}
///       },
///       "slots": {"Tail": "tail", "Body": "body", "Head": "head", "Face": {"bone": "Head", "attachment": "calm"}},
///       "skins": {"pirate": {"head": "head-with-hat"}},
///       "mix": 0.15,
///       "animations": {
///         "cheer": {
///           "duration": 1.5,
///           "Tail": {"rotate": [[0.5, 20], [1, 0]]},
///           "Body": {"move": [[0.2, [0, 1], "OutQuad"], [0.4, [0, 0], "InQuad"]], "scale": [[0.5, [1.1, 0.9]], [1,
///           1]]}, "Face": {"attachment": [[0, "happy"], [1, ""]]}
///         }
///       }
///     }
///
/// Parents come before their children, and slots go from back to front. A slot that is just an attachment sits on the
/// bone of its own name. The attachment "tail" is the picture "./tail.svg", with its pivot on the bone, unless the
/// skin names another; "" is nothing. With "atlas", an `AtlasAsset`, pictures are its regions instead of files.
///
/// A key is [time, value], with an ease for the way there if that is not to be in-out-sine. Values add to the set-up
/// pose (scales multiply it), which is also where a timeline without a key at 0 starts. The duration is that of the
/// last key unless given. "mix" is the seconds that the bones take to pass from one animation into the next.
class SkeletonData : public Asset {
public:
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        BonePose setup;
    };

    struct Slot {
        std::string name;
        std::size_t bone;  ///< An index into the bones.
        std::string attachment;
    };

    explicit SkeletonData(const AssetFile& file);

    const std::vector<Bone>& Bones() const { return _bones; }
    const std::vector<Slot>& Slots() const { return _slots; }
    const std::vector<Skin>& Skins() const { return _skins; }
    const std::vector<KeyedAnimation>& Animations() const { return _animations; }
    float MixDuration() const { return _mixDuration; }

    /// What the attachments show where the chosen skin has nothing for them.
    const Skin& DefaultSkin() const { return _defaultSkin; }
    /// Null for a skeleton whose pictures are files.
    const std::shared_ptr<AtlasAsset>& GetAtlasAsset() const { return _atlasAsset; }

    /// Null when there is none of that name.
    const Skin* FindSkin(std::string_view name) const;

    /// These throw for an unknown name.
    std::size_t BoneIndex(std::string_view name) const;
    std::size_t SlotIndex(std::string_view name) const;
    const KeyedAnimation& GetAnimation(std::string_view name) const;

private:
    void ReadBone(const std::string& name, const JsonReader& reader);
    void ReadSkin(const std::string& name, const JsonReader& reader);
    void ReadSlot(const std::string& name, const JsonReader& reader);
    void ReadAnimation(const std::string& name, const JsonReader& reader);
    void ReadTimeline(KeyedAnimation& animation, const std::string& target, const std::string& channel,
                      const JsonReader& keys);
    std::string ReadAttachment(const JsonReader& reader);
    /// Null when the name in `reader` is that of no picture.
    std::shared_ptr<Sprite> FindPicture(const JsonReader& reader) const;

    std::shared_ptr<AtlasAsset> _atlasAsset;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    Skin _defaultSkin;
    std::vector<Skin> _skins;
    std::vector<KeyedAnimation> _animations;
    float _mixDuration = 0;  ///< Seconds that the bones take to pass from one animation into the next.
};

}  // namespace Engine
