/*
 * Takes a readable copy of the painted texture, encodes it as PNG and writes the bytes to one
 * fixed path, so every export targets the same file.
 */
#include "debug/PaintTextureDump.h"

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"

std::string PaintTextureDump::DumpFile() {
    return engine::Application::persistentDataPath() + "/" + "1111" + ".png";
}

void PaintTextureDump::ExportTex() {
    auto* painted = gameObject()->GetComponent<engine::PaintableTexture>();
    std::shared_ptr<engine::Texture2D> copy = painted ? painted->GetReadableCopy() : nullptr;
    std::vector<std::uint8_t> png =
        copy ? engine::ImageConversion::EncodeToPNG(*copy) : std::vector<std::uint8_t>{};
    // One test catches three cases: no paintable texture on the object, no readable copy of it,
    // and an encoding that gave no bytes. Nothing is written then.
    if (png.empty()) {
        engine::Debug::LogError("'" + gameObject()->name + "' has no painted texture to export");
        return;
    }
    const std::string file = DumpFile();
    std::string error;
    // The write reports its reason through `error`, which is read only on failure.
    if (!engine::AtomicFile::Write(file, png, &error))
        engine::Debug::LogError("cannot write " + file + ": " + error);
}
