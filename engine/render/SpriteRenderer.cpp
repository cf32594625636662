/*
 * Draws a sprite as a four-vertex mesh that is cached between calls. drawMesh rebuilds the quad
 * only when the sprite, its rectangle or a flip flag has changed, and without a sprite both draw
 * methods return null.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

std::shared_ptr<Material> DefaultSpriteMaterial() {
    // One material serves every renderer that keeps the default, so a change to it shows on all of
    // them.
    static const std::shared_ptr<Material> m = [] {
        auto mat = std::make_shared<Material>(Shader::Find("Sprites/Default"));
        mat->name = "Sprites-Default";
        return mat;
    }();
    return m;
}

}  // namespace

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(DefaultSpriteMaterial()); }

const Texture* SpriteRenderer::drawTexture() const {
    return sprite_ ? sprite_->texture().get() : nullptr;
}

const Mesh* SpriteRenderer::drawMesh() {
    if (!sprite_) return nullptr;
    if (quad_ && quadSprite_ == sprite_.get() && quadRect_ == sprite_->rect() &&
        quadFlipX_ == flipX && quadFlipY_ == flipY)
        return quad_.get();
    if (!quad_) quad_ = std::make_unique<Mesh>("Sprite");
    Vector2 c[4], uv[4];
    sprite_->GetQuad(c, uv);
    std::vector<Vector3> v(4);
    std::vector<Vector2> t(4);
    for (int i = 0; i < 4; ++i) {
        // Negating positions mirrors the quad about the pivot: x from -0.2 to 0.8 becomes 0.2 to
        // -0.8. A single flip also reverses the winding, which still draws because the default
        // sprite shader culls neither side.
        v[i] = Vector3{flipX ? -c[i].x : c[i].x, flipY ? -c[i].y : c[i].y, 0.0f};
        t[i] = uv[i];
    }
    quad_->Clear();
    quad_->SetVertices(std::move(v));
    quad_->SetUV(std::move(t));
    quad_->SetNormals(std::vector<Vector3>(4, Vector3::back));
    quad_->SetTriangles({0, 1, 2, 0, 2, 3});
    quad_->RecalculateBounds();
    // Remember what the quad was built from, for the comparison at the top.
    quadSprite_ = sprite_.get();
    quadRect_ = sprite_->rect();
    quadFlipX_ = flipX;
    quadFlipY_ = flipY;
    return quad_.get();
}

}  // namespace engine
