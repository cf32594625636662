/*
 * Exercises render targets from allocation to reuse: lazy creation of buffers, reading pixels back
 * into a texture, the pool of temporaries and scaled blits. The tests share static state, namely
 * the active target, the temporary pool and the back buffer. A test that installs a back buffer
 * removes it itself, while the fixture resets the other two after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// Each texel's colour encodes its coordinates.
void FillCoords(RenderTexture& rt) {
    // Callers pass a target that has not been created yet, so this relies on colorBuffer()
    // allocating the storage.
    auto px = rt.colorBuffer();
    for (int y = 0; y < rt.height(); ++y)
        for (int x = 0; x < rt.width(); ++x) {
            // Rows are tightly packed with four bytes per texel: in an 8 wide target, (2, 1)
            // starts at byte (1 * 8 + 2) * 4 = 40.
            uint8_t* p = &px[(size_t(y) * rt.width() + x) * 4];
            // Alpha 200 tells a copied alpha from the 255 that an RGB24 texture reports.
            p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = 7, p[3] = 200;
        }
}

class RenderTextureTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The active target is a raw static pointer, so it would otherwise carry over into the
        // next test.
        RenderTexture::active = nullptr;
        RenderTexture::ClearTemporaryPool();
    }
};

}  // namespace

TEST_F(RenderTextureTest, BuffersExistBetweenCreateAndRelease) {
    RenderTexture rt(4, 2, 24);
    EXPECT_FALSE(rt.IsCreated());
    EXPECT_TRUE(rt.GetTexelView().empty());
    EXPECT_EQ(rt.depthBuffer().size(), 8u);  // created on first use
    EXPECT_TRUE(rt.IsCreated());
    // Depth starts at 1 in a new buffer, before any Clear.
    EXPECT_EQ(rt.depthBuffer()[5], 1.0f);
    rt.Clear(true, true, Color::red, 0.25f);
    EXPECT_EQ(rt.GetTexelView().At(3, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(rt.depthBuffer()[7], 0.25f);
    rt.Release();
    EXPECT_FALSE(rt.IsCreated());
    EXPECT_TRUE(RenderTexture(4, 4, 0).depthBuffer().empty());
}

TEST_F(RenderTextureTest, ReadPixelsCopiesFromTheActiveTargetWithClipping) {
    auto rt = std::make_shared<RenderTexture>(8, 6, 0);
    FillCoords(*rt);
    RenderTexture::active = rt.get();

    Texture2D rgba(4, 4);
    // Source columns 2..4 and rows 1..2 land on columns 1..3 and rows 1..2, so texel (3, 2) comes
    // from source (4, 2).
    rgba.ReadPixels(Rect{2, 1, 3, 2}, 1, 1);
    EXPECT_EQ(Color32(rgba.GetPixel(1, 1)), (Color32{2, 1, 7, 200}));
    EXPECT_EQ(Color32(rgba.GetPixel(3, 2)), (Color32{4, 2, 7, 200}));
    EXPECT_EQ(Color32(rgba.GetPixel(0, 0)), (Color32{0, 0, 0, 0}));  // untouched

    // RGB24 destination, a rect hanging over the source's left edge and the texture's top edge.
    LogCapture capture;
    Texture2D rgb(3, 3, TextureFormat::RGB24);
    // Source column -1 does not exist, so destination column 0 stays black and source (0, 4) lands
    // on (1, 1). Row 6 is past the 6 high source and would also land on row 3 of a 3 high texture.
    // What remains keeps its offset instead of sliding to the corner.
    rgb.ReadPixels(Rect{-1, 4, 3, 3}, 0, 1);
    EXPECT_TRUE(capture.Contains("clipped", LogLevel::Warning));
    EXPECT_EQ(Color32(rgb.GetPixel(1, 1)), (Color32{0, 4, 7, 255}));
    EXPECT_EQ(Color32(rgb.GetPixel(2, 2)), (Color32{1, 5, 7, 255}));
    EXPECT_EQ(Color32(rgb.GetPixel(0, 1)), (Color32{0, 0, 0, 255}));

    // Entirely outside: nothing copied, nothing broken.
    rgb.ReadPixels(Rect{100, 100, 5, 5}, 0, 0);
    // Here the source rectangle is valid but its destination columns, -10..-6, all lie left of the
    // texture.
    rgb.ReadPixels(Rect{0, 0, 5, 5}, -10, 0);
    EXPECT_EQ(Color32(rgb.GetPixel(1, 1)), (Color32{0, 4, 7, 255}));
}

TEST_F(RenderTextureTest, ReadPixelsWithoutTargetIsAnError) {
    LogCapture capture;
    Texture2D tex(2, 2);
    tex.ReadPixels(Rect{0, 0, 2, 2}, 0, 0);
    EXPECT_TRUE(capture.Contains("no render target", LogLevel::Error));

    // With no active target the back buffer is read.
    RenderTexture back(2, 2, 0);
    back.Clear(false, true, Color::green);
    Graphics::SetBackBuffer(&back);
    tex.ReadPixels(Rect{0, 0, 2, 2}, 0, 0);
    // The back buffer is held by address, so it is uninstalled before the local target goes out of
    // scope.
    Graphics::SetBackBuffer(nullptr);
    EXPECT_EQ(tex.GetPixel(1, 1), Color::green);
}

TEST_F(RenderTextureTest, TemporariesAreReusedByMatchingDescription) {
    auto a = RenderTexture::GetTemporary(64, 32, 24);
    EXPECT_TRUE(a->IsCreated());
    auto b = RenderTexture::GetTemporary(64, 32, 24);
    EXPECT_NE(a, b);  // both outstanding
    // Reuse is judged by address: the pool has to hand back this very object.
    RenderTexture* first = a.get();
    RenderTexture::ReleaseTemporary(a);
    EXPECT_NE(RenderTexture::GetTemporary(64, 32, 0).get(), first);  // no depth: another kind
    EXPECT_NE(RenderTexture::GetTemporary(32, 64, 24).get(), first);
    auto again = RenderTexture::GetTemporary(64, 32, 24);
    EXPECT_EQ(again.get(), first);

    LogCapture capture;
    RenderTexture::ReleaseTemporary(again);
    RenderTexture::ReleaseTemporary(again);  // twice
    // This target never came from GetTemporary, so releasing it gives the second warning.
    RenderTexture::ReleaseTemporary(std::make_shared<RenderTexture>(4, 4));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    RenderTexture::ReleaseTemporary(b);
}

TEST_F(RenderTextureTest, ActiveIsClearedWhenItsTextureGoes) {
    {
        RenderTexture rt(2, 2);
        RenderTexture::active = &rt;
    }
    EXPECT_EQ(RenderTexture::active, nullptr);
    auto temp = RenderTexture::GetTemporary(2, 2);
    RenderTexture::active = temp.get();
    // Returning a temporary to the pool must clear the active pointer just as destroying a target
    // does, even though the test still holds the object.
    RenderTexture::ReleaseTemporary(temp);
    EXPECT_EQ(RenderTexture::active, nullptr);
}

TEST_F(RenderTextureTest, BlitScalesAndActivatesTheTarget) {
    Texture2D src(2, 1, TextureFormat::RGB24);
    src.SetPixel(0, 0, Color::red);
    src.SetPixel(1, 0, Color::blue);
    src.filterMode = FilterMode::Point;
    RenderTexture dst(4, 2, 0);
    const uint32_t before = dst.updateCount();
    // Point sampling maps the centre of a target column to a source column: column 1 gives 1.5 / 4
    // * 2 = 0.75, texel 0 (red), and column 2 gives 1.25, texel 1 (blue).
    Graphics::Blit(&src, &dst);
    EXPECT_EQ(RenderTexture::active, &dst);
    EXPECT_GT(dst.updateCount(), before);
    EXPECT_EQ(dst.GetTexelView().At(1, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(dst.GetTexelView().At(2, 0), (Color32{0, 0, 255, 255}));

    // Bilinear: the middle texels blend, the edges clamp instead of wrapping.
    src.filterMode = FilterMode::Bilinear;
    Graphics::Blit(&src, &dst);
    EXPECT_EQ(dst.GetTexelView().At(0, 0), (Color32{255, 0, 0, 255}));
    // Column 1 falls at 0.75 - 0.5 = 0.25 between the two texel centres: red 0.75 * 255 rounds to
    // 191 and blue 0.25 * 255 to 64.
    EXPECT_EQ(dst.GetTexelView().At(1, 0), (Color32{191, 0, 64, 255}));

    // Same size render texture to render texture: exact copy.
    RenderTexture copy(4, 2, 0);
    Graphics::Blit(&dst, &copy);
    EXPECT_EQ(copy.GetTexelView().At(1, 0), (Color32{191, 0, 64, 255}));

    LogCapture capture;
    Graphics::Blit(nullptr, &dst);
    Graphics::Blit(&src, nullptr);  // no back buffer installed
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}
