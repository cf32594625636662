#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Reads the SVG number grammar (path data, point lists, transform arguments) from a text:
// numbers may run together ("1.5.5" is 1.5 and .5, "1-2" is 1 and -2), separated by blanks
// and at most one comma.
class SvgNumberScanner {
public:
    explicit SvgNumberScanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    size_t Position() const { return pos_; }
    void Advance() {
        if (!AtEnd()) ++pos_;
    }

    void SkipWhitespace();
    // Blanks with at most one comma among them.
    void SkipSeparators();
    bool Consume(char c);
    // False (position unchanged) when no number starts here.
    bool ReadNumber(double& out);
    // An arc flag: a single '0' or '1', which may be followed directly by the next number.
    bool ReadFlag(bool& out);
    // Letters, digits after the first letter, '-' and '_'.
    std::string_view ReadIdentifier();

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// Parses a whole text as one number; false if anything but blanks remains.
bool SvgParseNumber(std::string_view text, double& out);

}  // namespace engine
