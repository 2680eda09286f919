#pragma once

#include <memory>

#include "Assets/Scripts/Level/Entities/BaseEntity.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tween.h"

/// A book of the book shelf, which slides it from place to place. Once killed it cannot be touched.
class Book final : public BaseEntity {
public:
    static void Describe(Engine::TypeBuilder<Book>& type);

    /// Of its collider; known from its first frame on.
    Engine::Vector3 Size() const { return size; }

    void Move(Engine::Vector3 position);
    bool Kill() override;

private:
    void OnFirstFrame() override;

    Audio swapAudio = Audio::GioVut;
    Engine::Vector3 size{0};  ///< World units: its collider's size, at the first frame.
    Engine::Tween _move;
};

/// Falls when killed.
class DropEntity : public BaseEntity {
public:
    static void Describe(Engine::TypeBuilder<DropEntity>& type);

    bool Kill() override;

private:
    Engine::Vector2 force{0};  ///< Newtons for one physics step, a world unit being a metre.
    float gravityScale = 1;    ///< A factor on the gravity once it falls.
};

/// Glows to another colour when killed.
class Hot final : public BaseEntity {
public:
    static void Describe(Engine::TypeBuilder<Hot>& type);

    bool Kill() override;

private:
    Engine::Ref<Engine::SpriteRenderer> spriteRender;
    float duration = 1;  ///< Seconds, each way.
    int loop = 1;        ///< A count; -1 is for ever.
    bool revert = false;
    Engine::Color endColor{1, 0, 0, 1};
};

/// Shows another sprite when killed.
class SpriteEntity final : public BaseEntity {
public:
    static void Describe(Engine::TypeBuilder<SpriteEntity>& type);

    bool Kill() override;

private:
    std::shared_ptr<Engine::Sprite> disableSprite;
};

/// Sinks, shrinks and fades when killed.
class Trash final : public BaseEntity {
public:
    bool Kill() override;
};
