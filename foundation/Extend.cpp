/*
 * Converts colour texts through ColorUtil and builds a file URL for the persistent data folder.
 */
#include "foundation/Extend.h"

#include "engine/platform/Application.h"
#include "foundation/ColorUtil.h"

engine::Color Extend::ExchangeColor(std::string_view FFFFFF) {
    std::string text(FFFFFF);
    // "FF0000" becomes "#FF0000"; a second "#" is never added.
    if (text.find('#') == std::string::npos) text.insert(0, 1, '#');
    // Preset to opaque white because the parser's result is not checked.
    engine::Color c{1, 1, 1, 1};
    ColorUtil::TryParseHtmlString(text, c);
    return c;
}

std::vector<engine::Color> Extend::ExchangeColors(const std::vector<std::string>& htmls) {
    std::vector<engine::Color> out;
    out.reserve(htmls.size());
    for (const std::string& h : htmls) out.push_back(ExchangeColor(h));
    return out;
}

std::string Extend::GetLoadPersistentPath() {
    return "file://" + engine::Application::persistentDataPath();
}
