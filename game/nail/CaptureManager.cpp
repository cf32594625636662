/*
 * Reads pixels back from the screen or from a render texture. Screen captures run as a coroutine
 * and report through a delegate, while PNG export finishes within the call and reports failure by
 * throwing. The export switches the global active render texture for its read, so it has to
 * restore it on the way out.
 */
#include "game/nail/CaptureManager.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

using namespace engine;

void CaptureManager::CaptureRect(Rect rect, CaptureDelegate del) {
    StartCoroutine(CaptureRoutine(rect, std::move(del)));
}

Routine CaptureManager::CaptureRoutine(Rect rect, CaptureDelegate del) {
    // The frame must be fully drawn before its pixels are read.
    co_await EndOfFrame();
    // Fractions are cut off: a width of 100.9 gives 100 pixels, and 0.9 gives 0, which is refused
    // below.
    const int w = int(rect.width);
    const int h = int(rect.height);
    if (w <= 0 || h <= 0) {
        Log::Get("CaptureManager").error("capture of an empty rectangle {}x{}", w, h);
        // The delegate is still called, so receivers must be ready for a null texture.
        if (del) del(nullptr);
        co_return;
    }
    auto texture = std::make_shared<Texture2D>(w, h, TextureFormat::RGB24, false);
    texture->ReadPixels(rect, 0, 0);
    texture->Apply();
    if (del) del(std::move(texture));
}

void CaptureManager::SaveRenderTextureToPNG(const std::shared_ptr<RenderTexture>& rt,
                                            const std::string& path) {
    if (!rt) {
        Log::Get("CaptureManager").error("no render texture to write to '{}'", path);
        return;
    }
    RenderTexture* previous = RenderTexture::active;
    RenderTexture::active = rt.get();
    // Declared outside the block so the encoded bytes outlive the temporary texture, which is gone
    // before the file is written.
    std::vector<uint8_t> png;
    {
        Texture2D texture(rt->width(), rt->height(), TextureFormat::RGB24, false);
        texture.ReadPixels(Rect{0, 0, float(rt->width()), float(rt->height())}, 0, 0);
        png = texture.EncodeToPNG();
    }
    // The active target goes back before any error leaves, so a failed write does not leave
    // later reads pointed at this texture.
    RenderTexture::active = previous;
    // The folder is the caller's: a missing one is an error, as for any file open.
    std::error_code ec;
    std::string error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // The checks run in order and stop at the first failure, so nothing is written when the folder
    // is missing or the encoding came back empty.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        ec = std::make_error_code(std::errc::no_such_file_or_directory);
    else if (png.empty())
        ec = std::make_error_code(std::errc::io_error);
    else if (!AtomicFile::Write(path, png, &error))
        ec = std::make_error_code(std::errc::io_error);
    if (ec) {
        // `error` has text only if the write itself supplied it; the other failures are described
        // by `ec`.
        Log::Get("CaptureManager")
            .error("cannot write '{}': {}", path, error.empty() ? ec.message() : error);
        throw std::filesystem::filesystem_error("cannot write the PNG", path, ec);
    }
}
