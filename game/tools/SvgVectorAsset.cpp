/*
 * Keeps the SVG text of an asset and parses it only when the document is first asked for, so
 * loading stays cheap.
 */
#include "game/tools/SvgVectorAsset.h"

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

using namespace engine;

SvgVectorAsset::SvgVectorAsset(std::string name, std::string svgText)
    : Object(std::move(name)), svgText_(std::move(svgText)) {}

const SvgDocument* SvgVectorAsset::document() const {
    if (!parsed_) {
        // Set before parsing, so a failed text is neither parsed nor logged again. The returned
        // pointer belongs to the asset and must not outlive it.
        parsed_ = true;
        std::string error;
        if (auto doc = SvgDocument::Parse(svgText_, {}, &error)) {
            document_ = std::make_unique<SvgDocument>(std::move(*doc));
        } else {
            Log::Get("SvgVectorAsset").error("'{}' is not a usable SVG document: {}", name, error);
        }
    }
    return document_.get();
}

void SvgVectorAsset::RegisterLoader() {
    // The loader only stores the name and text; a bad document shows up at the first document()
    // call, not at load.
    Resources::RegisterLoader<SvgVectorAsset>(
        "SvgVectorAsset", {".asset"},
        [](const AssetSource& s) { return std::make_shared<SvgVectorAsset>(s.name, s.data); });
}
