/*
 * Keeps the file's bytes whole and makes the text copy once, at construction.
 */
#include "engine/platform/TextAsset.h"

namespace engine {

TextAsset::TextAsset(std::string name, std::string content)
    : Object(std::move(name)), content_(std::move(content)) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // A file holding just the mark gives empty text.
    text_ = content_.starts_with(kBom) ? content_.substr(kBom.size()) : content_;
}

}  // namespace engine
