#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture (any: a render texture too) stretched over the rect, showing `uvRect` of it.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> t) {
        texture_ = std::move(t);
        SetVerticesDirty();
    }
    Rect uvRect{0, 0, 1, 1};

    const Texture* mainTexture() const override { return texture_.get(); }
    void OnPopulateMesh(UiMesh& mesh) override;
    void SetNativeSize() override;

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
