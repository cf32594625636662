#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "game/tools/BrushTool.h"

namespace engine {
class Material;
class PaintableTexture;
class Texture;
}  // namespace engine

// What the two sponge brushes share beyond the brush template: the band objects on the sponge
// display (each a paintable texture on the layer "SpongeColor" + (band + 1)), the sponge's own
// texture painted with them, the tip image, and the set-up of the paint sphere, the layers and
// the painted-area counter for the current band.
class SpongeBrushTool : public BrushTool {
public:
    static constexpr const char* kImageFolder = "Other/Image/SpongeMaskAndAreaTip/";
    static constexpr const char* kBandLayerPrefix = "SpongeColor";

    engine::Ref<engine::GameObject> haimianPaint;         // child 0 of the brush point
    engine::Ref<engine::GameObject> spongeObject;         // template: bands, texture, tip
    engine::Ref<engine::GameObject> spongeColorObjects;   // child 0 of spongeObject
    engine::Ref<engine::GameObject> spongeTextrueObject;  // child 1 of spongeObject
    engine::Ref<engine::GameObject> spongeTipObject;      // child 2 of spongeObject
    int colorCount = 0;
    int colorIndex = 0;
    engine::Color currentColor{0, 0, 0, 0};

    // "R" for band 0, "G" for 1, "B" for 2, "R" otherwise.
    static const char* BandLetter(int band);
    // Names "SpongeColor1".."SpongeColor3" in the layer table when the content has not.
    static void EnsureBandLayers();

    // Hides the tip object.
    void HideTipImage();
    // Undoes `layer` while it can; the number of undos.
    static int UndoPaintableTexture(engine::PaintableTexture* layer);

protected:
    explicit SpongeBrushTool(BrushToolSettings settings);

    // Children of the brush point and the sponge display, the own counter.
    void FindSpongeParts();
    // The paintable texture of band object `band` (null, logged, when there is none).
    engine::PaintableTexture* BandTexture(int band) const;
    engine::PaintableTexture* SpongeTexture() const;
    // Steps 3 to 9 of a band's set-up with band mask `mask`: paint sphere layer, band and sponge
    // textures, brush colour, counter. `withColour` applies `currentColor` as fill, brush and
    // reference colour.
    void ApplyBand(const std::shared_ptr<engine::Texture>& mask, bool withColour);
    // Past the last band: band object 2 hidden with two bands, and the tip.
    void HideFinishedBands();
    // A texture by resource path; null with a warning when it is missing.
    static std::shared_ptr<engine::Texture> LoadTexture(const std::string& path);
};
