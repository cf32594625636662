#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or a plain colour without one) in a rect: stretched (Simple, optionally keeping the
// sprite's aspect), nine-sliced by the sprite's border (Sliced), or partly shown (Filled: a
// horizontal or vertical bar, or a radial wipe over 90, 180 or 360 degrees from `fillOrigin`).
// Tiled draws as Simple.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    bool fillClockwise = true;
    int fillOrigin = 0;
    float pixelsPerUnitMultiplier = 1.0f;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;

    const Texture* mainTexture() const override;
    void OnPopulateMesh(UiMesh& mesh) override;
    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize() override;

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    void GenerateSimple(UiMesh& mesh, Rect r, Vector2 uvMin, Vector2 uvMax) const;
    void GenerateSliced(UiMesh& mesh, Rect r, Vector2 uvMin, Vector2 uvMax) const;
    void GenerateFilled(UiMesh& mesh, Rect r, Vector2 uvMin, Vector2 uvMax) const;
    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
