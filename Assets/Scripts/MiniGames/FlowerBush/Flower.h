#pragma once

#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Engine/Tween/Tween.h"

namespace GameRungHoa {

/// A bush that sways by itself and is shaken by dragging on it. Each shake sheds blossoms, and the last one kills it.
class Flower final : public BaseEntity {
public:
    static void Describe(Engine::TypeBuilder<Flower>& type);

    void OnDragged() override;

private:
    void OnFirstFrame() override;

    /// Ends the running motion, and answers an empty one in its place.
    Engine::Sequence NewMotion();
    void Sway();
    void Wiggle();
    void ShedBlossoms();

    Audio audioMouseDrag = Audio::GioVut;
    Engine::Ref<Engine::SceneObject> flowers;      ///< Everything below it is a blossom.
    Engine::Ref<Engine::SceneObject> touchEffect;  ///< A template that is spawned at each shake.
    int _hp = 10;                                  ///< Shakes.

    Engine::Sequence _motion;               ///< The sway or the wiggle.
    Engine::Vector3 _originEulerAngles{0};  ///< Degrees, as at the first frame.
    bool _canTouch = true;
};

}  // namespace GameRungHoa
