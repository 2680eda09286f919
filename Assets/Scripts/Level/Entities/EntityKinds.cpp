/*
 * Each kind adds its own effect to `BaseEntity::Kill`. `DropEntity` acts only when the base kill
 * succeeds, whereas the others apply theirs first, whatever the base then answers. The base call
 * switches the object to `killState` at once, so effects that take time are visible only where
 * that keeps it active.
 */
#include "Assets/Scripts/Level/Entities/EntityKinds.h"

#include "Assets/Scripts/Utils/PindleUtils.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine;

void Book::Describe(TypeBuilder<Book>& type) {
    type.Base<BaseEntity>().Field("swapAudio", &Book::swapAudio);
}

void Book::OnFirstFrame() {
    size = RequireComponent<Collider>().GetBounds().Size();
}

void Book::Move(Vector3 position) {
    constexpr float CloseEnough = 0.1f;
    constexpr float Duration = 0.1f;
    // A target less than 0.1 away is ignored, so repeated calls for the place where the book
    // already lies start no slide and no sound.
    if (glm::distance(Owner().Position(), position) < CloseEnough) {
        return;
    }
    // A new target during a slide replaces the tween silently, and the book goes on from where it
    // is. The sound belongs to a slide that starts from rest.
    if (_move.IsActive()) {
        _move.Kill();
    } else {
        Pindle::Utils::PlaySoundWithVibration(swapAudio);
    }
    _move = Tweens::Move(Owner(), position, Duration);
}

bool Book::Kill() {
    RequireComponent<Collider>().SetEnabled(false);
    return BaseEntity::Kill();
}

void DropEntity::Describe(TypeBuilder<DropEntity>& type) {
    type.Base<BaseEntity>().Field("force", &DropEntity::force).Field("gravityScale", &DropEntity::gravityScale);
}

bool DropEntity::Kill() {
    if (!BaseEntity::Kill()) {
        return false;
    }
    // The body may be missing until now. It has to be dynamic, as gravity and forces do not move
    // other body types.
    Rigidbody& body = Owner().GetOrAddComponent<Rigidbody>();
    body.SetBodyType(BodyType::Dynamic);
    body.SetGravityScale(gravityScale);
    body.AddForce(force);
    return true;
}

void Hot::Describe(TypeBuilder<Hot>& type) {
    type.Base<BaseEntity>()
        .Field("spriteRender", &Hot::spriteRender)
        .Field("duration", &Hot::duration)
        .Field("loop", &Hot::loop)
        .Field("revert", &Hot::revert)
        .Field("endColor", &Hot::endColor);
}

bool Hot::Kill() {
    const Sequence glow = Sequence(*this).Append(Tweens::Tint(*spriteRender, endColor, duration));
    if (revert) {
        // The colour is read while the sequence is being built, before any tint has played, so it
        // is the one to return to.
        glow.Append(Tweens::Tint(*spriteRender, spriteRender->GetColor(), duration));
    }
    // The loop covers the whole sequence: a duration of 1 with `revert` and 3 loops takes 6
    // seconds.
    glow.SetLoops(loop);
    return BaseEntity::Kill();
}

void SpriteEntity::Describe(TypeBuilder<SpriteEntity>& type) {
    type.Base<BaseEntity>().Field("disableSprite", &SpriteEntity::disableSprite);
}

bool SpriteEntity::Kill() {
    RequireComponent<SpriteRenderer>().SetSprite(disableSprite);
    return BaseEntity::Kill();
}

bool Trash::Kill() {
    constexpr float Duration = 0.25f;
    // The three tweens run together, and the random sideways drift keeps several pieces from
    // falling alike.
    Tweens::LocalMoveBy(Owner(), {Random::Range(-0.5f, 0.5f), -0.5f, 0}, Duration);
    Tweens::Scale(Owner(), 0.25f, Duration);
    Tweens::Fade(RequireComponent<SpriteRenderer>(), 0, Duration);
    return BaseEntity::Kill();
}
