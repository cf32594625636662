/*
 * Turns the posed hand into a numbered PNG. Load fills the picture from the game and starts a
 * routine that renders it at the end of the frame, reads the pixels back, writes the file and then
 * moves the gallery counter on. The counter holds the next free number, so it may rise only after
 * the file is written.
 */
#include "game/play/screens/SaveFinishImageWidget.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "game/data/UserData.h"
#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/play/screens/PoseMaskItem.h"

using namespace engine;

namespace {
Logger& log() {
    return Log::Get("SaveFinishImageWidget");
}
}  // namespace

// The folder is spelled out here, while the writer builds its path from dicName; both must agree
// for a saved image to be found.
std::string SaveFinishImageWidget::ImagePath(int n) {
    return Application::persistentDataPath() + "/FingerFinishImages/Screenshot" +
           std::to_string(n) + ".png";
}

void SaveFinishImageWidget::Load() {
    if (PoseMaskItem* p = PoseMaskItemForSave.Get()) p->FillFromGame();
    StartCoroutine(MaskImageScreenshot(SaveImageCamera));
}

Routine SaveFinishImageWidget::MaskImageScreenshot(Ref<Camera> cameraRef) {
    co_await WaitForEndOfFrame();
    // Resolved after the wait, because the camera may have been destroyed in the meantime.
    Camera* camera = cameraRef.Get();
    if (!camera) {
        log().error("no save camera: the gallery image is not made");
        co_return;
    }
    if (!camera->targetTexture)
        camera->targetTexture = std::make_shared<RenderTexture>(ImageWidth, ImageHeight, 24);
    camera->Render();
    cutImage4 = camera->targetTexture;
    const int w = cutImage4->width(), h = cutImage4->height();
    auto image = std::make_shared<Texture2D>(w, h, TextureFormat::RGB24, false);
    // ReadPixels reads the active render texture, so the camera's target is made active for the
    // read and the earlier one is put back.
    RenderTexture* previous = RenderTexture::active;
    RenderTexture::active = cutImage4.get();
    image->ReadPixels(Rect{0, 0, float(w), float(h)}, 0, 0);
    image->Apply();
    RenderTexture::active = previous;

    UserData& user = UserData::Instance();
    int n = user.FingerFinishCount();
    // Numbering starts at 1: a count of 0 becomes 1, the file is Screenshot1.png, and the counter
    // ends at 2.
    if (n == 0) {
        user.SetFingerFinishCount(1);
        n = 1;
    }
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(Application::persistentDataPath()) / dicName;
    const fs::path file = folder / ("Screenshot" + std::to_string(n) + ".png");
    const std::vector<uint8_t> png = image->EncodeToPNG();
    // The text is preset for an empty PNG, because the && below then skips the write that would
    // fill it.
    std::string error = png.empty() ? "the image could not be encoded" : "";
    const bool written = !png.empty() && AtomicFile::Write(file, png, &error);
    if (!written) {
        // The counter stays, so the next design takes this number again.
        log().error("the gallery image {} could not be written: {}", file.string(), error);
        co_return;
    }
    user.SetFingerFinishCount(n + 1);
    if (!PlayerPrefs::Save()) log().error("the gallery counter could not be saved");
}
