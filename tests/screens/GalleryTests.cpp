#include <fstream>

#include "ScreensFixture.h"
#include "game/data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/plugins/ShareSheet.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/play/screens/ArtworksItem.h"
#include "game/play/screens/ArtworksView.h"
#include "game/play/screens/MainView.h"
#include "game/play/screens/SaveFinishImageWidget.h"

using namespace engine;

namespace screenstest {
namespace {

class GalleryTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        ShareSheet::ResetForTests();
        std::filesystem::create_directories(dir / "data/FingerFinishImages");
    }
    // Gallery image n: a plain picture whose red channel tells which one it is.
    void SaveImage(int n, int size) {
        Texture2D t(size, size, TextureFormat::RGB24);
        std::vector<Color> px(size_t(size) * size, Color{n / 10.0f, 0.5f, 0.25f, 1});
        t.SetPixels(px);
        t.Apply();
        const auto png = t.EncodeToPNG();
        std::ofstream(SaveFinishImageWidget::ImagePath(n), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
    ArtworksView* Open() {
        ViewController::ShowView("ArtWorkView");
        return ViewController::GetView<ArtworksView>("ArtWorkView");
    }
    static std::vector<ArtworksItem*> Cells(ArtworksView* v) {
        std::vector<ArtworksItem*> out;
        Transform* content = v->ScrollRect->content.Get();
        for (int i = 0; i < content->childCount(); ++i)
            out.push_back(content->GetChild(i)->gameObject()->GetComponent<ArtworksItem>());
        return out;
    }
};

// Counter 5: files 1 to 4, oldest first, one cell each. A missing and a corrupt file keep their
// (empty) cells, so every other cell shows its own file; a large image shows its lower-left
// 820 x 820, a small one all of itself.
TEST_F(GalleryTest, CellsFollowTheSavedFilesAndSurviveBadOnes) {
    SaveImage(1, 1024);
    std::ofstream(SaveFinishImageWidget::ImagePath(2), std::ios::binary) << "\x89PNG truncated";
    SaveImage(4, 64);  // number 3 is missing
    UserData::Instance().SetFingerFinishCount(5);
    ArtworksView* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(UserData::Instance().HasEnterArtWorks());
    const auto cells = Cells(v);
    ASSERT_EQ(cells.size(), 4u);
    const float expectedRed[] = {0.1f, -1, -1, 0.4f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(cells[i], nullptr);
        EXPECT_EQ(cells[i]->orderBy, i);
        const auto& sprite = cells[i]->image->sprite();
        if (expectedRed[i] < 0) {
            EXPECT_EQ(sprite, nullptr);
            continue;
        }
        ASSERT_NE(sprite, nullptr);
        EXPECT_NEAR(sprite->texture()->GetPixel(10, 10).r, expectedRed[i], 0.01f);
    }
    EXPECT_EQ(cells[0]->image->sprite()->rect().width, 820.0f);
    EXPECT_EQ(cells[3]->image->sprite()->rect().width, 64.0f);
    EXPECT_FALSE(errors.empty());  // the bad files are logged

    // A cell opens the preview of its own picture; the preview closes again.
    cells[3]->GetComponent<Button>()->Press();
    EXPECT_TRUE(v->shareView->activeSelf());
    EXPECT_EQ(v->currentIndex, 3);
    EXPECT_EQ(v->previewImage->sprite(), cells[3]->image->sprite());
    v->ClosePreview();
    EXPECT_FALSE(v->shareView->activeSelf());
}

// Sharing hands the shown picture to the share sheet once, waits for the player to come back,
// and shares nothing for an unreadable picture; the event is posted at each share.
TEST_F(GalleryTest, ShareSendsThePictureOnceAndWaitsForFocus) {
    SaveImage(1, 128);
    std::ofstream(SaveFinishImageWidget::ImagePath(2), std::ios::binary) << "garbage";
    UserData::Instance().SetFingerFinishCount(3);
    ArtworksView* v = Open();
    ASSERT_NE(v, nullptr);
    v->ShowPreview(0);
    v->isFocus = false;  // the share sheet takes the focus
    v->ShareImage();
    Frames(2);
    EXPECT_EQ(ShareSheet::shares().size(), 1u);
    EXPECT_TRUE(v->isProcessing);
    v->ShareImage();  // still sharing: ignored
    Frames(2);
    EXPECT_EQ(ShareSheet::shares().size(), 1u);
    EXPECT_EQ(Count("ShareArtwork"), 1);
    v->isFocus = true;
    Frames(1);
    EXPECT_FALSE(v->isProcessing);

    v->ShowPreview(1);  // the unreadable one
    v->ShareImage();
    Frames(2);
    EXPECT_EQ(ShareSheet::shares().size(), 1u);
    EXPECT_FALSE(v->isProcessing);
    EXPECT_EQ(Count("ShareArtwork"), 2);
}

// The shared picture is handed over only once it is written whole: a write that fails is
// logged and opens no share sheet on a cut-off or stale file.
TEST_F(GalleryTest, AShareImageThatCannotBeWrittenIsNotShared) {
    SaveImage(1, 64);
    UserData::Instance().SetFingerFinishCount(2);
    // A folder where the share image goes: the write fails.
    std::filesystem::create_directories(dir / "data" / "Image.png" / "blocker");
    ArtworksView* v = Open();
    ASSERT_NE(v, nullptr);
    v->ShowPreview(0);
    v->ShareImage();
    Frames(2);
    EXPECT_TRUE(ShareSheet::shares().empty());
    bool logged = false;
    for (const auto& e : errors) logged |= e.find("the share image") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_FALSE(v->isProcessing);

    std::filesystem::remove_all(dir / "data" / "Image.png");
    v->ShareImage();
    Frames(2);
    ASSERT_EQ(ShareSheet::shares().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "data" / "Image.png"));
}

// From the main menu: the unlocked artworks button opens the gallery, which marks it visited,
// and the sparkle no longer shows on the next menu.
TEST_F(GalleryTest, MainMenuOpensTheGalleryAndTheSparkleStops) {
    SaveImage(1, 64);
    UserData::Instance().SetFingerFinishCount(2);
    ViewController::ShowView("MainView");
    auto* menu = ViewController::GetView<MainView>("MainView");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->StarParticle->activeSelf());
    menu->OnBtnArtworking();
    ArtworksView* v = ViewController::GetView<ArtworksView>("ArtWorkView");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Cells(v).size(), 1u);
    v->backAction();
    Advance(0.4f);
    EXPECT_EQ(ViewController::GetView<ArtworksView>("ArtWorkView"), nullptr);
    ViewController::CloseView(menu->gameObject());
    Frames(1);
    ViewController::ShowView("MainView");
    EXPECT_FALSE(ViewController::GetView<MainView>("MainView")->StarParticle->activeSelf());
}

}  // namespace
}  // namespace screenstest
