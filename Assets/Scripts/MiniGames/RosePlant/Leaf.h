#pragma once

#include "Assets/Scripts/Level/Entities/EntityKinds.h"
#include "Engine/Render/SpriteRenderer.h"

namespace GameCayHoaHong {

/// Grows in from nothing, to a random size. A bad one then turns yellow, and from then on a tap makes it drop.
class Leaf final : public DropEntity {
public:
    static void Describe(Engine::TypeBuilder<Leaf>& type);

    /// Counts only before its first frame.
    void SetBadLeaf(bool bad) { badLeaf = bad; }
    bool IsYellow() const { return _yellow; }

    void OnReleased() override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    Engine::Ref<Engine::SpriteRenderer> leaf;
    Engine::Ref<Engine::SpriteRenderer> yellowLeaf;
    bool badLeaf = false;

    bool _yellow = false;
};

}  // namespace GameCayHoaHong
