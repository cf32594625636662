/*
 * Draws a texture as a single quad over the rect, and can size the rect to the texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::OnPopulateMesh(UiMesh& mesh) {
    mesh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    mesh.AddQuad(r.min(), r.max(), uvRect.min(), uvRect.max(), color());
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture_) return;
    // With the anchors together the size delta is the whole size: half of a 256 wide texture gives
    // 128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(
        {float(texture_->width()) * uvRect.width, float(texture_->height()) * uvRect.height});
}

}  // namespace engine
