/*
 * Turns the text of a fill into a colour with channels in 0..1, or into the "none" marker. The
 * text is trimmed and lowercased once, then its first characters choose between keyword, hex,
 * functional and named forms. Each form yields an empty optional on bad input, which reaches the
 * caller as nullopt.
 */
#include "engine/paint/SvgPaint.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/paint/SvgNumberScanner.h"

namespace engine {

namespace {

struct NamedColor {
    const char* name;
    unsigned rgb;
};

// The basic colour keywords plus a few that hand-written shapes commonly use.
constexpr NamedColor kNamed[] = {
    {"black", 0x000000},   {"silver", 0xc0c0c0},  {"gray", 0x808080},  {"grey", 0x808080},
    {"white", 0xffffff},   {"maroon", 0x800000},  {"red", 0xff0000},   {"purple", 0x800080},
    {"fuchsia", 0xff00ff}, {"magenta", 0xff00ff}, {"green", 0x008000}, {"lime", 0x00ff00},
    {"olive", 0x808000},   {"yellow", 0xffff00},  {"navy", 0x000080},  {"blue", 0x0000ff},
    {"teal", 0x008080},    {"aqua", 0x00ffff},    {"cyan", 0x00ffff},  {"orange", 0xffa500},
    {"pink", 0xffc0cb},    {"brown", 0xa52a2a},   {"gold", 0xffd700},  {"violet", 0xee82ee},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Expects 0xRRGGBB, so 0xffa500 gives 1, 165/255 and 0, with full alpha.
Color FromRgb(unsigned rgb) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace((unsigned char)s.front())) s.remove_prefix(1);
    while (!s.empty() && std::isspace((unsigned char)s.back())) s.remove_suffix(1);
    return s;
}

std::optional<Color> ParseHex(std::string_view h) {
    // Only the three lengths a colour has; anything longer would not fit the digits.
    if (h.size() != 3 && h.size() != 6 && h.size() != 8) return std::nullopt;
    int d[8];
    for (size_t i = 0; i < h.size(); ++i)
        if ((d[i] = HexDigit(h[i])) < 0) return std::nullopt;
    // A short digit stands for itself doubled, d * 16 + d = d * 17: "f80" gives 255, 136 and 0.
    if (h.size() == 3) return Color{d[0] * 17 / 255.0f, d[1] * 17 / 255.0f, d[2] * 17 / 255.0f, 1};
    if (h.size() == 6 || h.size() == 8) {
        Color c{(d[0] * 16 + d[1]) / 255.0f, (d[2] * 16 + d[3]) / 255.0f,
                (d[4] * 16 + d[5]) / 255.0f, 1};
        if (h.size() == 8) c.a = (d[6] * 16 + d[7]) / 255.0f;
        return c;
    }
    return std::nullopt;
}

// rgb(r, g, b) / rgba(r, g, b, a), channels 0..255 or percentages.
std::optional<Color> ParseFunctional(std::string_view body, bool withAlpha) {
    SvgNumberScanner s(body);
    // Alpha starts at 1 and keeps that value for rgb(), whose loop stops after three channels.
    float ch[4] = {0, 0, 0, 1};
    int count = withAlpha ? 4 : 3;
    for (int i = 0; i < count; ++i) {
        s.SkipSeparators();
        double v;
        if (!s.ReadNumber(v)) return std::nullopt;
        // The '%' must follow its number directly. Without it a colour channel is divided by 255,
        // while alpha is already a fraction and is taken as it is.
        if (s.Consume('%')) {
            v = v / 100.0;
        } else if (i < 3) {
            v = v / 255.0;
        }
        // Values beyond the range are limited, not refused: 300 ends up as 1 and -5 as 0.
        ch[i] = float(std::clamp(v, 0.0, 1.0));
    }
    s.SkipWhitespace();
    // Leftover text refuses the colour, so a fourth value inside rgb() gives nullopt.
    if (!s.AtEnd()) return std::nullopt;
    return Color{ch[0], ch[1], ch[2], ch[3]};
}

}  // namespace

std::optional<SvgPaint> SvgPaint::Parse(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (lower == "none" || lower == "transparent") {
        SvgPaint p;
        // Both keywords give a colour with zero alpha, but only "none" sets the flag;
        // "transparent" still counts as a fill.
        p.none = lower == "none";
        p.color = Color{0, 0, 0, 0};
        return p;
    }
    std::optional<Color> c;
    if (lower.front() == '#') {
        c = ParseHex(std::string_view(lower).substr(1));
    } else if (lower.rfind("rgba(", 0) == 0 && lower.back() == ')') {
        // The length drops the five characters of "rgba(" and the closing ')'. The rgb form drops
        // five in all: "rgb(1,2,3)" has 10 characters, leaving the 5 of "1,2,3".
        c = ParseFunctional(std::string_view(lower).substr(5, lower.size() - 6), true);
    } else if (lower.rfind("rgb(", 0) == 0 && lower.back() == ')') {
        c = ParseFunctional(std::string_view(lower).substr(4, lower.size() - 5), false);
    } else {
        // The table is in lower case, so the comparison relies on the lowered text. An unknown
        // name leaves c empty.
        for (const auto& n : kNamed)
            if (lower == n.name) c = FromRgb(n.rgb);
    }
    if (!c) return std::nullopt;
    SvgPaint p;
    p.color = *c;
    return p;
}

}  // namespace engine
