#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A rectangle of a texture shown as a flat quad: its size in world units is the rectangle in
// pixels over pixelsPerUnit, placed so that the pivot sits at the object's origin. The border
// (left, bottom, right, top, in pixels) is kept for sliced drawing by the UI.
class Sprite : public Object {
public:
    // `pivot` is normalised within the rectangle ((0.5, 0.5) is the centre). A rectangle outside
    // the texture is clipped to it (logged); a missing texture gives null.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot, float pixelsPerUnit = 100.0f,
                                          Vector4 border = {});
    // The whole texture, pivot at the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Rect textureRect() const { return rect_; }
    // In pixels from the rectangle's bottom-left corner.
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vector4 border() const { return border_; }
    // Local-space box of the quad.
    Bounds bounds() const;

    // Quad corners in local units (bottom-left, top-left, top-right, bottom-right) and their
    // texture coordinates.
    void GetQuad(Vector2 corners[4], Vector2 uvs[4]) const;

    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivotPixels, float pixelsPerUnit,
           Vector4 border);

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
};

}  // namespace engine
