/*
 * Walks a cursor over a text view and takes numbers, flags and identifiers from where it stands. A
 * reader that finds no match leaves the cursor in place, so a caller can test for one token and
 * then try another. Numbers are measured by hand first and converted afterwards, so the scan alone
 * decides where one ends.
 */
#include "engine/paint/SvgNumberScanner.h"

#include <charconv>
#include <cmath>
#include <string>

namespace engine {

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
}  // namespace

void SvgNumberScanner::SkipWhitespace() {
    while (!AtEnd() && IsSpace(text_[pos_])) ++pos_;
}

void SvgNumberScanner::SkipSeparators() {
    SkipWhitespace();
    if (Consume(',')) SkipWhitespace();
}

bool SvgNumberScanner::Consume(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
}

bool SvgNumberScanner::ReadNumber(double& out) {
    size_t p = pos_;
    size_t n = text_.size();
    bool negative = false;
    // The sign is read apart from the digits because from_chars accepts no leading '+'.
    if (p < n && (text_[p] == '+' || text_[p] == '-')) negative = text_[p++] == '-';
    size_t start = p;
    bool digits = false;
    while (p < n && IsDigit(text_[p])) ++p, digits = true;
    if (p < n && text_[p] == '.') {
        ++p;
        while (p < n && IsDigit(text_[p])) ++p, digits = true;
    }
    // Rejects a lone "-" or "."; only p has moved so far, so pos_ still marks the start.
    if (!digits) return false;
    // An exponent only counts when digits follow it ("1e" is 1 then a command 'e').
    if (p < n && (text_[p] == 'e' || text_[p] == 'E')) {
        size_t q = p + 1;
        if (q < n && (text_[q] == '+' || text_[q] == '-')) ++q;
        if (q < n && IsDigit(text_[q])) {
            while (q < n && IsDigit(text_[q])) ++q;
            p = q;
        }
    }
    double value = 0;
    // from_chars rejects a leading '.', so give it a '0' in front.
    std::string buf;
    std::string_view digitsText = text_.substr(start, p - start);
    if (digitsText.front() == '.') {
        buf = "0";
        buf.append(digitsText);
        digitsText = buf;
    }
    auto res = std::from_chars(digitsText.data(), digitsText.data() + digitsText.size(), value);
    // "1e999" becomes HUGE_VAL here and is then refused by the finite check.
    if (res.ec == std::errc::result_out_of_range) {
        value = HUGE_VAL;
    } else if (res.ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(value)) return false;
    out = negative ? -value : value;
    pos_ = p;
    return true;
}

// Takes exactly one character, so "0110" yields the flags 0 and 1 and leaves "10" for the next
// number.
bool SvgNumberScanner::ReadFlag(bool& out) {
    char c = Peek();
    if (c != '0' && c != '1') return false;
    out = c == '1';
    ++pos_;
    return true;
}

// The result is a view into the scanned text, and is empty when the cursor is not on a letter.
std::string_view SvgNumberScanner::ReadIdentifier() {
    size_t start = pos_;
    if (AtEnd() || !IsAlpha(text_[pos_])) return {};
    while (!AtEnd() && (IsAlpha(text_[pos_]) || IsDigit(text_[pos_]) || text_[pos_] == '-' ||
                        text_[pos_] == '_'))
        ++pos_;
    return text_.substr(start, pos_ - start);
}

// out is written only after the whole text has passed, so "5px" returns false and leaves it alone.
bool SvgParseNumber(std::string_view text, double& out) {
    SvgNumberScanner s(text);
    s.SkipWhitespace();
    double v;
    if (!s.ReadNumber(v)) return false;
    s.SkipWhitespace();
    if (!s.AtEnd()) return false;
    out = v;
    return true;
}

}  // namespace engine
