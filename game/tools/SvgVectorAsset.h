#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/paint/SvgDocument.h"

// A vector-graphics asset (".asset"): the SVG document text it was made from, and that text
// parsed for display. The shape analysis parses the text again with its own outline settings.
class SvgVectorAsset : public engine::Object {
public:
    SvgVectorAsset(std::string name, std::string svgText);

    const std::string& svgText() const { return svgText_; }
    // The parsed document; null (logged once) when the text is not a usable SVG document.
    const engine::SvgDocument* document() const;

    // Lets Resources load ".asset" files as SvgVectorAsset. Idempotent.
    static void RegisterLoader();

private:
    std::string svgText_;
    mutable bool parsed_ = false;
    mutable std::unique_ptr<engine::SvgDocument> document_;
};
