/*
 * Creates sprites from texture rectangles and computes their quads. Create validates its input and
 * converts the normalised pivot to pixels; GetQuad then derives corners and texture coordinates
 * from the stored values, and bounds reuses those corners.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// Takes the pivot in pixels, unlike Create. The base class is initialised first, so it reads the
// texture's name before the pointer is moved away.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivotPixels,
               float pixelsPerUnit, Vector4 border)
    : Object(texture ? texture->name : std::string("Sprite")),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivotPixels),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                       Vector2 pivot, float pixelsPerUnit, Vector4 border) {
    if (!texture) {
        Log::Get("Sprite").error("Create without a texture");
        return nullptr;
    }
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // Clamping both edges makes a rectangle wholly outside the texture collapse to zero size
    // instead of failing.
    Rect clipped = Rect::MinMaxRect(std::clamp(rect.xMin(), 0.0f, tw), std::clamp(rect.yMin(), 0.0f, th),
                                    std::clamp(rect.xMax(), 0.0f, tw), std::clamp(rect.yMax(), 0.0f, th));
    if (clipped != rect)
        Log::Get("Sprite").warning("sprite rectangle outside texture \"{}\"; clipped", texture->name);
    // Written as a negated comparison so that NaN is caught along with zero and negative values;
    // GetQuad divides by this number.
    if (!(pixelsPerUnit > 0.0f)) {
        Log::Get("Sprite").warning("pixelsPerUnit {} is not positive; using 100", pixelsPerUnit);
        pixelsPerUnit = 100.0f;
    }
    // The pivot refers to the clipped size: a rectangle 32 wide cut to 16 with pivot 0.5 gets its
    // pivot at 8 pixels.
    const Vector2 pivotPixels{pivot.x * clipped.width, pivot.y * clipped.height};
    return std::make_shared<Sprite>(std::move(texture), clipped, pivotPixels, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    // Passes null on so that the other overload logs it.
    if (!texture) return Create(nullptr, {}, {});
    const Rect r{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), r, {0.5f, 0.5f});
}

void Sprite::GetQuad(Vector2 corners[4], Vector2 uvs[4]) const {
    // For 100 x 50 pixels, pivot (50, 25) and 100 pixels per unit, x runs from -0.5 to 0.5 and y
    // from -0.25 to 0.25.
    const float x0 = -pivot_.x / pixelsPerUnit_, y0 = -pivot_.y / pixelsPerUnit_;
    const float x1 = x0 + rect_.width / pixelsPerUnit_, y1 = y0 + rect_.height / pixelsPerUnit_;
    corners[0] = {x0, y0};
    corners[1] = {x0, y1};
    corners[2] = {x1, y1};
    corners[3] = {x1, y0};
    const float tw = texture_ ? static_cast<float>(texture_->width()) : 1.0f;
    const float th = texture_ ? static_cast<float>(texture_->height()) : 1.0f;
    // Fractions of the whole texture: pixels 50 to 150 of a width of 200 give 0.25 to 0.75.
    const float u0 = rect_.xMin() / tw, u1 = rect_.xMax() / tw;
    const float v0 = rect_.yMin() / th, v1 = rect_.yMax() / th;
    uvs[0] = {u0, v0};
    uvs[1] = {u0, v1};
    uvs[2] = {u1, v1};
    uvs[3] = {u1, v0};
}

Bounds Sprite::bounds() const {
    Vector2 c[4], uv[4];
    GetQuad(c, uv);
    // Corners 0 and 2 are the minimum and maximum, given a positive pixelsPerUnit.
    return Bounds::FromMinMax(Vector3{c[0].x, c[0].y, 0}, Vector3{c[2].x, c[2].y, 0});
}

}  // namespace engine
