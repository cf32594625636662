/*
 * Turns one argument into text according to its format spec. Numbers first become a Decimal, which
 * is a sign, a digit string and a point position, so rounding, grouping and padding work on
 * decimal digits and not on binary values. AppendTo then chooses between a standard format (a
 * letter with an optional precision), a custom pattern and the plain form of an empty spec.
 * Rounding has to come before appending, because the append helpers just copy digits and fill in
 * zeros.
 */
#include "foundation/FormatArg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// A decimal number as digits and the position of the decimal point: value = 0.DIGITS x 10^point.
// Digits carry no leading zeros (except the single "0" of zero).
struct Decimal {
    bool negative = false;
    char digits[48] = {};
    int count = 0;
    int point = 0;  // number of digits before the decimal point (may be <= 0 or > count)

    bool IsZero() const { return count == 0 || (count == 1 && digits[0] == '0'); }
    // Places outside the stored digits read as zero, so 1e20 can hold the single digit 1 with
    // point 21 and still print in full.
    char DigitAt(int i) const { return i >= 0 && i < count ? digits[i] : '0'; }

    // Keeps `decimals` digits after the point, rounding the rest half away from zero.
    void Round(int decimals) {
        // Number of stored digits that survive. For 2.675 to 2 decimals the digits are 2675 with
        // point 1, so keep is 3, the dropped 5 rounds up and 268 remains, read as 2.68.
        int keep = point + decimals;
        if (keep >= count) return;
        // The value is too small to reach the last kept place: 0.0001 to 2 decimals has point -3
        // and keep -1. A keep of 0 must go on below, since 0.005 still becomes 0.01.
        if (keep < 0) {
            count = 1;
            digits[0] = '0';
            point = 1;
            return;
        }
        bool up = digits[keep] >= '5';
        count = keep;
        if (up) {
            int i = count - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                // The carry ran past the first digit, so a new leading 1 goes in and the point
                // moves with it: 9.99 to 1 decimal becomes 100 with point 2, which is 10.
                std::memmove(digits + 1, digits, static_cast<size_t>(count));
                digits[0] = '1';
                ++count;
                ++point;
            }
        }
        while (count > 0 && digits[count - 1] == '0' && count > point) --count;
        // No digits left means zero. `negative` is not reset, so callers test IsAllZero before
        // writing a sign.
        if (count == 0) {
            digits[0] = '0';
            count = 1;
            point = 1;
        }
    }
};

// The point sits after the last digit and trailing zeros stay: 1200 has point 4. The D format and
// the plain form rely on this, as they copy the digits without looking at the point.
Decimal FromUnsigned(uint64_t v, bool negative) {
    Decimal d;
    d.negative = negative;
    auto r = std::to_chars(d.digits, d.digits + sizeof d.digits, v);
    d.count = static_cast<int>(r.ptr - d.digits);
    d.point = d.count;
    return d;
}

Decimal FromSigned(int64_t v) {
    // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude does
    // not fit the signed type.
    uint64_t mag = v < 0 ? (~static_cast<uint64_t>(v) + 1) : static_cast<uint64_t>(v);
    return FromUnsigned(mag, v < 0);
}

// Doubles are taken to 15 significant digits and floats to 7 before any rounding, so that a value
// such as 2.675 rounds the way it reads rather than the way it is stored.
Decimal FromFloating(double v, bool single) {
    Decimal d;
    d.negative = std::signbit(v);
    v = std::fabs(v);
    if (v == 0) {
        d.digits[0] = '0';
        d.count = 1;
        d.point = 1;
        return d;
    }
    char buf[64];
    std::to_chars_result r =
        single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v),
                               std::chars_format::scientific, 6)
               : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    size_t e = s.find('e');
    int exponent = 0;
    // from_chars does not accept a leading '+', so it is stepped over; otherwise the exponent
    // would stay 0.
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits[d.count++] = s[i];
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    // Scientific form has one digit before the point and Decimal has none, so 2.675, with exponent
    // 0, gets point 1.
    d.point = exponent + 1;
    return d;
}

void AppendGrouped(std::string& out, const Decimal& d, int minIntDigits, bool group) {
    int intDigits = std::max(d.point, 0);
    int total = std::max(intDigits, minIntDigits);
    for (int i = 0; i < total; ++i) {
        int src = intDigits - total + i;  // negative while padding with zeros
        out.push_back(src < 0 ? '0' : d.DigitAt(src));
        // A comma follows when the digits still to come are a multiple of three, padding included:
        // 5 at six digits gives 000,005.
        int left = total - 1 - i;
        if (group && left > 0 && left % 3 == 0) out.push_back(',');
    }
}

// Integer and fraction digits of an already rounded number; trailing fraction zeros beyond
// `minDecimals` are dropped, up to `maxDecimals` are kept.
void AppendFixed(std::string& out, const Decimal& d, int minIntDigits, bool group, int minDecimals,
                 int maxDecimals) {
    AppendGrouped(out, d, minIntDigits, group);
    // Finds the last non-zero fraction place. 1.5 with 1 to 3 decimals prints 1.5, while F2 passes
    // 2 for both limits and prints 1.50.
    int last = 0;
    for (int i = 0; i < maxDecimals; ++i)
        if (d.DigitAt(d.point + i) != '0') last = i + 1;
    int decimals = std::max(last, minDecimals);
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i) out.push_back(d.DigitAt(d.point + i));
    }
}

bool IsAllZero(const Decimal& d) {
    for (int i = 0; i < d.count; ++i)
        if (d.digits[i] != '0') return false;
    return true;
}

// Custom numeric formats: '0' and '#' digit places, '.' decimal point, ',' grouping (or, right
// before the point, scaling by 1000), '%' percent, quoted or escaped literals.
void AppendCustom(std::string& out, Decimal d, std::string_view pattern) {
    size_t semi = pattern.find(';');
    if (semi != std::string_view::npos) pattern = pattern.substr(0, semi);

    int minInt = 0, minDec = 0, maxDec = 0, scaleCommas = 0, percent = 0;
    bool group = false, seenPoint = false, seenDigit = false;
    int pendingCommas = 0;
    // The first pass measures the pattern and writes nothing. Escaped and quoted characters are
    // skipped, so a literal 0 or comma does not count as a place.
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            size_t close = pattern.find(c, i + 1);
            i = close == std::string_view::npos ? pattern.size() : close;
        } else if (c == '0' || c == '#') {
            if (seenPoint) {
                ++maxDec;
                if (c == '0') minDec = maxDec;
            } else {
                // A comma means grouping once another integer place follows it; commas still
                // pending at the point or the end scale instead. For 1234567, `#,##0,` does both:
                // the point moves from 7 to 4, rounding gives 1235 and the text is 1,235.
                if (pendingCommas > 0 && seenDigit) group = true;
                pendingCommas = 0;
                if (c == '0' || minInt > 0) ++minInt;
                seenDigit = true;
            }
        } else if (c == ',') {
            if (!seenPoint) ++pendingCommas;
        } else if (c == '.') {
            if (!seenPoint) {
                scaleCommas = seenDigit ? pendingCommas : 0;
                pendingCommas = 0;
            }
            seenPoint = true;
        } else if (c == '%') {
            ++percent;
        }
    }
    if (!seenPoint) scaleCommas = seenDigit ? pendingCommas : 0;
    // Scaling moves the point and leaves the digits alone. It precedes rounding because maxDec
    // applies to the scaled value: 0.25 under `0%` gets point 2 and prints 25%.
    d.point += 2 * percent - 3 * scaleCommas;
    d.Round(maxDec);
    // Judged after rounding, so -0.001 under `0.00` prints 0.00 without a sign.
    bool negative = d.negative && !IsAllZero(d);

    std::string number;
    AppendFixed(number, d, minInt, group, minDec, maxDec);
    // Zero carries a digit 0 of its own even when the pattern requires no integer place, so it is
    // removed here: `#.00` gives .00 and `#` gives nothing.
    if (minInt == 0 && number.size() > 1 && number[0] == '0' && number[1] == '.')
        number.erase(0, 1);
    if (minInt == 0 && number == "0") number.clear();

    if (negative) out.push_back('-');
    bool placed = false;
    // The second pass copies the literals, '%' included, and puts the whole number at the first
    // place, point or comma; later ones add nothing.
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\') {
            if (i + 1 < pattern.size()) out.push_back(pattern[++i]);
        } else if (c == '\'' || c == '"') {
            size_t close = pattern.find(c, i + 1);
            size_t end = close == std::string_view::npos ? pattern.size() : close;
            out.append(pattern.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '0' || c == '#' || c == '.' || c == ',') {
            if (!placed) {
                out.append(number);
                placed = true;
            }
        } else {
            out.push_back(c);
        }
    }
    if (!placed) out.append(number);
}

// Without a precision, to_chars writes the shortest digits that read back as the same value. A
// float is narrowed first, since 0.1f would otherwise show the long digits of its widened double.
void AppendDefaultFloating(std::string& out, double v, bool single) {
    char buf[64];
    std::to_chars_result r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v))
                                    : std::to_chars(buf, buf + sizeof buf, v);
    for (char* p = buf; p < r.ptr; ++p) out.push_back(*p == 'e' ? 'E' : *p);
}

// The width counts from `from`, so earlier text in `out` and a sign written before that position
// are not part of it.
void PadLeft(std::string& out, size_t from, size_t digits, char fill) {
    size_t len = out.size() - from;
    if (len < digits) out.insert(from, digits - len, fill);
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view spec) const {
    switch (kind_) {
        case Kind::Null:
            return;
        case Kind::Bool:
            out.append(u_ ? "True" : "False");
            return;
        case Kind::Char:
            out.push_back(static_cast<char>(u_));
            return;
        case Kind::Text:
            out.append(Text());
            return;
        default:
            break;
    }
    bool integral = kind_ == Kind::Signed || kind_ == Kind::Unsigned;
    bool single = kind_ == Kind::Float;
    Decimal value = kind_ == Kind::Signed     ? FromSigned(i_)
                    : kind_ == Kind::Unsigned ? FromUnsigned(u_, false)
                                              : FromFloating(d_, single);
    bool finite = integral || std::isfinite(d_);
    if (!finite) {
        out.append(std::isnan(d_) ? "NaN" : (d_ < 0 ? "-Infinity" : "Infinity"));
        return;
    }

    // Standard formats: one letter and an optional precision.
    if (!spec.empty() && std::isalpha(static_cast<unsigned char>(spec[0]))) {
        // -1 means no precision was given; -2 means the rest is not wholly a number, which sends
        // the spec to the custom patterns below.
        int precision = -1;
        if (spec.size() > 1) {
            int p = 0;
            auto r = std::from_chars(spec.data() + 1, spec.data() + spec.size(), p);
            if (r.ec == std::errc() && r.ptr == spec.data() + spec.size())
                precision = p;
            else
                precision = -2;  // not a standard format after all
        }
        if (precision != -2) {
            char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
            switch (letter) {
                case 'D':
                    if (integral) {
                        if (value.negative) out.push_back('-');
                        // Taken after the sign, so the zeros land behind it: -5 under D3 gives
                        // -005.
                        size_t from = out.size();
                        out.append(value.digits, static_cast<size_t>(value.count));
                        PadLeft(out, from, static_cast<size_t>(std::max(precision, 0)), '0');
                        return;
                    }
                    break;
                case 'X':
                    if (integral) {
                        char buf[32];
                        // A negative value shows its 64-bit two's complement, so -1 gives sixteen
                        // F digits even if it came from a narrower type.
                        uint64_t bits = kind_ == Kind::Signed ? static_cast<uint64_t>(i_) : u_;
                        auto r = std::to_chars(buf, buf + sizeof buf, bits, 16);
                        size_t from = out.size();
                        for (char* p = buf; p < r.ptr; ++p)
                            out.push_back(spec[0] == 'X' ? static_cast<char>(std::toupper(*p))
                                                         : *p);
                        PadLeft(out, from, static_cast<size_t>(std::max(precision, 0)), '0');
                        return;
                    }
                    break;
                case 'F':
                case 'N': {
                    // Both letters default to 2 decimals; N differs from F in its grouping commas.
                    int decimals = precision < 0 ? 2 : precision;
                    value.Round(decimals);
                    if (value.negative && !IsAllZero(value)) out.push_back('-');
                    AppendFixed(out, value, 1, letter == 'N', decimals, decimals);
                    return;
                }
                case 'G':
                    break;
                default:
                    break;
            }
            // Reached by G, by letters without a case and by D or X on a floating value; the
            // precision plays no part here.
            if (integral) {
                if (value.negative) out.push_back('-');
                out.append(value.digits, static_cast<size_t>(value.count));
            } else {
                AppendDefaultFloating(out, d_, single);
            }
            return;
        }
    }
    if (!spec.empty()) {
        AppendCustom(out, value, spec);
        return;
    }
    if (integral) {
        if (value.negative) out.push_back('-');
        out.append(value.digits, static_cast<size_t>(value.count));
    } else {
        AppendDefaultFloating(out, d_, single);
    }
}
