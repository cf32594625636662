#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite as a quad in the object's x-y plane, tinted by `color` and mirrored by the flip
// flags. Uses a shared "Sprites/Default" material unless given another; the sprite's texture
// takes the place of the material's main texture.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;

    const Mesh* drawMesh() override;
    Color drawTint() const override { return color; }
    const Texture* drawTexture() const override;

private:
    std::shared_ptr<Sprite> sprite_;
    std::unique_ptr<Mesh> quad_;
    const Sprite* quadSprite_ = nullptr;
    Rect quadRect_;
    bool quadFlipX_ = false, quadFlipY_ = false;
};

}  // namespace engine
