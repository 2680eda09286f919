#pragma once

#include <memory>
#include <optional>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

enum class SpriteDrawMode { Simple, Sliced };

/// Shows a sprite with its pivot at the object. Fields: "sprite", "color", "flipX", "flipY", "drawMode", "size".
class SpriteRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    bool FlipX() const { return _flipX; }
    bool FlipY() const { return _flipY; }
    void SetFlipX(bool flip) { _flipX = flip; }

    /// In world units: the size that was set when sliced, else the sprite's own.
    Vector2 Size() const;
    void SetSize(Vector2 size) { _size = size; }

    void Draw(Painter& painter) const override;
    Rect LocalBounds() const override;

protected:
    /// From the picture's bottom left to its top right, so reversed along a flipped axis.
    Rect PictureRect() const;

private:
    std::shared_ptr<Sprite> _sprite;
    Color _color;
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    std::optional<Vector2> _size;
};

}  // namespace Engine
