#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class RectTransform;
class Texture;

// Base of everything a canvas draws: a colour, an optional material, whether it is a ray-cast
// target, and the triangles it fills (by default its rect in its colour). The canvas renderer's
// tint (set by selectable transitions and fades) multiplies the colour when drawn. Listeners
// registered with RegisterDirtyVerticesCallback hear whenever its geometry changed.
class Graphic : public Behaviour, public ILayoutElement {
public:
    Graphic();
    ~Graphic() override;

    Color color() const { return color_; }
    void SetColor(Color c);
    bool raycastTarget = true;
    std::shared_ptr<Material> material;  // null: the default UI material

    // The multiplier selectables and fades set (CanvasRenderer colour).
    Color tintColor() const { return tint_; }
    void SetTintColor(Color c) { tint_ = c; }
    void CrossFadeColor(Color target) { tint_ = target; }
    void CrossFadeAlpha(float alpha) { tint_.a = alpha; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;  // the nearest canvas above (or on) the object

    // The texture drawn (null: white).
    virtual const class Texture* mainTexture() const { return nullptr; }
    // Fills `mesh` with this graphic's triangles in local space.
    virtual void OnPopulateMesh(UiMesh& mesh);
    // Is the screen point on this graphic (its rect; subclasses may refine)?
    virtual bool Raycast(Vector2 screenPoint, const Canvas& canvas) const;
    virtual void SetNativeSize() {}

    // Geometry-changed notification.
    int RegisterDirtyVerticesCallback(std::function<void()> fn);
    void UnregisterDirtyVerticesCallback(int id);
    void SetVerticesDirty();
    void SetAllDirty() { SetVerticesDirty(); }

private:
    Color color_ = Color::white;
    Color tint_ = Color::white;
    std::vector<std::pair<int, std::function<void()>>> dirtyCallbacks_;
    int nextCallbackId_ = 1;
};

}  // namespace engine
