/*
 * Loads the numbered finish pictures from disk, lays them out as gallery cells and shares the one
 * being previewed. Init marks the visit and runs Load, which adjusts the grid for iPad and calls
 * LoadDate to fill it. Textures, sprites and cells use the same zero-based index; ShowPreview
 * stores it in currentIndex, and Share reads it from there. The share runs as a coroutine guarded
 * by isProcessing.
 */
#include "game/play/screens/ArtworksView.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/plugins/ShareSheet.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ui/ViewController.h"
#include "game/data/UserData.h"
#include "game/play/screens/ArtworksItem.h"
#include "game/play/screens/SaveFinishImageWidget.h"
#include "game/play/screens/ScreensHooks.h"
#include "state/Global.h"

using namespace engine;

namespace {

Logger& log() {
    return Log::Get("ArtworksView");
}

// Returns null, after logging, both when the file cannot be opened and when its bytes do not
// decode; LoadDate turns either case into an empty cell.
std::shared_ptr<Texture2D> ReadImage(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log().error("gallery image {} is missing", path);
        return nullptr;
    }
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto texture = std::make_shared<Texture2D>(1024, 1024, TextureFormat::RGBA32, true);
    if (!texture->LoadImage(bytes)) {
        log().error("gallery image {} cannot be read", path);
        return nullptr;
    }
    return texture;
}

}  // namespace

void ArtworksView::Init(const ViewData& data) {
    View::Init(data);
    UserData::Instance().EnterArtWorks();
    Load();
}

void ArtworksView::Load() {
    gameObject()->SetActive(true);
    // The wider iPad screen gets three columns of 350 x 350 cells. A missing scroll area or grid
    // skips this step only.
    if (Global::IS_IPAD) {
        RectTransform* content = ScrollRect ? ScrollRect->content.Get() : nullptr;
        if (GridLayoutGroup* grid =
                content ? content->gameObject()->GetComponent<GridLayoutGroup>() : nullptr) {
            grid->padding.left = 15;
            grid->padding.bottom = 0;
            grid->cellSize = {350, 350};
            grid->spacing = {20, 20};
            grid->constraintCount = 3;
        }
    }
    LoadDate();
}

// Picture numbers start at 1 and stop before the count: a count of 4 reads pictures 1, 2 and 3
// into indices 0, 1 and 2. A count of 0 or 1 gives an empty gallery.
void ArtworksView::LoadDate() {
    const int count = UserData::Instance().FingerFinishCount();
    sprites.clear();
    texture2Ds.clear();
    for (int i = 1; i < count; ++i) {
        std::shared_ptr<Texture2D> texture = ReadImage(SaveFinishImageWidget::ImagePath(i));
        texture2Ds.push_back(texture);
        if (!texture) {
            // The null placeholder keeps both vectors in step; without it, later cells would show
            // and share the wrong picture.
            sprites.push_back(nullptr);
            continue;
        }
        // The lower-left 820 x 820 of the picture (all of a smaller one).
        const float w = float(std::min(texture->width(), 820));
        const float h = float(std::min(texture->height(), 820));
        sprites.push_back(Sprite::Create(texture, Rect{0, 0, w, h}, Vector2{0, 0}));
    }
    RectTransform* content = ScrollRect ? ScrollRect->content.Get() : nullptr;
    GameObject* cellTemplate = ItemPrefab.Get();
    if (!content || !cellTemplate) {
        log().error("the gallery template has no grid or cell template");
        return;
    }
    Ref<ArtworksView> self(this);
    // Runs count - 1 times, once per sprite loaded above, so sprites[i] below is in range.
    for (int i = 0; i + 1 < count; ++i) {
        GameObject* cell = Instantiate(cellTemplate, content);
        if (!cell) continue;
        cell->SetActive(true);
        ArtworksItem* item = cell->GetComponent<ArtworksItem>();
        if (!item) continue;
        item->orderBy = i;
        // The handler checks its reference because a cell's press could arrive after the view is
        // gone.
        item->onClick = [self](int index) {
            if (ArtworksView* v = self.Get()) v->ShowPreview(index);
        };
        if (Image* img = item->image.Get()) img->SetSprite(sprites[size_t(i)]);
    }
}

// An index outside the loaded pictures is ignored. An unreadable picture still opens the preview,
// with a null sprite.
void ArtworksView::ShowPreview(int index) {
    if (index < 0 || index >= int(sprites.size())) return;
    currentIndex = index;
    if (Image* p = previewImage.Get()) p->SetSprite(sprites[size_t(index)]);
    if (GameObject* s = shareView.Get()) s->SetActive(true);
}

void ArtworksView::ClosePreview() {
    if (GameObject* s = shareView.Get()) s->SetActive(false);
}

void ArtworksView::backAction() {
    ViewController::CloseView(gameObject(), 0.3f);
}

void ArtworksView::UnLoad() {
    gameObject()->SetActive(false);
}

void ArtworksView::ShareImage() {
    // One share at a time: a press while the share sheet is up is ignored.
    if (isProcessing) return;
    StartCoroutine(Share());
    // Posted for each accepted press, whether or not the share later succeeds.
    ScreensHooks::PostEvent("ShareArtwork");
}

// Holds isProcessing from its first step until the app has focus again, which is what makes
// ShareImage ignore presses in between.
Routine ArtworksView::Share() {
    isProcessing = true;
    co_await WaitForEndOfFrame();
    // The texture test covers pictures that failed to load: nothing is shared, and the routine
    // goes on to release the flag.
    if (currentIndex >= 0 && currentIndex < int(texture2Ds.size()) &&
        texture2Ds[size_t(currentIndex)]) {
        // The share sheet takes a file: the picture is handed over as "Image.png".
        namespace fs = std::filesystem;
        const fs::path file = fs::path(Application::persistentDataPath()) / "Image.png";
        // Encodes the whole texture, not the part of at most 820 x 820 that the cell and preview
        // show.
        const std::vector<uint8_t> png = texture2Ds[size_t(currentIndex)]->EncodeToPNG();
        std::string error = png.empty() ? "the image could not be encoded" : "";
        // An empty encoding skips the write, so the error text set above is the one logged.
        if (png.empty() || !AtomicFile::Write(file, png, &error)) {
            // Nothing whole to hand over: the share sheet is not opened on a cut-off picture.
            log().error("the share image {} could not be written: {}", file.string(), error);
        } else {
            const fs::path copy = ShareSheet::ShareFile("Share This Picture", file);
            log().info("Share result: {}, selected app: {}", copy.empty() ? "failed" : "shared",
                       copy.empty() ? "none" : "ShareSheet");
        }
    }
    // The condition also holds once the view is gone, so the wait cannot hang on a focus change
    // that nobody records. If focus was never lost, it is already met.
    auto focused = WaitUntil([self = Ref<ArtworksView>(this)] {
        ArtworksView* v = self.Get();
        return !v || v->isFocus;
    });
    co_await focused;
    isProcessing = false;
}
