/*
 * Scans a composite format once from left to right, appending literal text and formatted arguments
 * to an output string. The Format overloads gather their arguments into one span and share a
 * single path: empty the thread's buffer, append, log a malformed format, return a copy.
 * AppendFormat does the parsing; a bad item is copied as it stands and lowers the result to false,
 * but does not throw away the text around it.
 */
#include "foundation/TextFormatter.h"

#include <charconv>

#include "engine/core/Log.h"
#include "foundation/ArgumentException.h"

namespace {

std::string& Builder() {
    thread_local std::string builder = [] {
        std::string s;
        s.reserve(1024);
        return s;
    }();
    return builder;
}

}  // namespace

std::string& TextFormatter::GetStringBuilder() {
    std::string& b = Builder();
    b.clear();
    return b;
}

// Creates the calling thread's buffer ahead of its first format.
void TextFormatter::CheckCachedStringBuilder() {
    Builder();
}

bool TextFormatter::AppendFormat(std::string& out, std::string_view format,
                                 std::span<const FormatArg> args) {
    bool ok = true;
    size_t i = 0, n = format.size();
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
            } else {
                ok = false;
                out.push_back('}');
                ++i;
            }
            continue;
        }
        if (c != '{') {
            size_t next = format.find_first_of("{}", i);
            if (next == std::string_view::npos) next = n;
            out.append(format.substr(i, next - i));
            i = next;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        size_t close = format.find('}', i + 1);
        // Without a closing brace the rest cannot be split into items, so it is copied whole and
        // the scan ends.
        if (close == std::string_view::npos) {
            ok = false;
            out.append(format.substr(i));
            break;
        }
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view spec;
        // The colon is looked for before the comma, so a comma inside the spec, as in "{0:#,##0}",
        // is not taken for a width.
        size_t colon = item.find(':');
        if (colon != std::string_view::npos) {
            spec = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int width = 0;
        size_t comma = item.find(',');
        bool good = true;
        if (comma != std::string_view::npos) {
            std::string_view w = item.substr(comma + 1);
            while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
            auto r = std::from_chars(w.data(), w.data() + w.size(), width);
            good = r.ec == std::errc() && r.ptr == w.data() + w.size();
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        size_t index = 0;
        // from_chars skips no blanks, and the end check refuses leftovers: "{0 ,5}" is accepted
        // because trailing blanks were trimmed, while "{ 0}" and "{0x}" are copied as text.
        auto r = std::from_chars(item.data(), item.data() + item.size(), index);
        good = good && !item.empty() && r.ec == std::errc() && r.ptr == item.data() + item.size() &&
               index < args.size();
        if (!good) {
            ok = false;
            out.append(format.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        size_t from = out.size();
        args[index].AppendTo(out, spec);
        size_t len = out.size() - from;
        size_t w = static_cast<size_t>(width < 0 ? -width : width);
        // A positive width pads in front, a negative one behind: "{0,-6}" with "ab" has w 6 and
        // len 2, so four spaces follow the text.
        if (len < w) {
            if (width > 0)
                out.insert(from, w - len, ' ');
            else
                out.append(w - len, ' ');
        }
        i = close + 1;
    }
    return ok;
}

std::string TextFormatter::Format(std::string_view format, std::span<const FormatArg> args) {
    // A default-constructed view has null data and is refused; an empty literal is not null and
    // gives an empty text.
    if (format.data() == nullptr) throw ArgumentException("Format is invalid.");
    std::string& b = GetStringBuilder();
    if (!AppendFormat(b, format, args))
        engine::Log::Get("TextFormatter").error("Malformed format text: {}", format);
    // Returning a copy leaves the buffer and its capacity with the thread for the next call.
    return std::string(b);
}

std::string TextFormatter::Format(std::string_view format, const FormatArg& arg0) {
    return Format(format, std::span<const FormatArg>(&arg0, 1));
}

std::string TextFormatter::Format(std::string_view format, const FormatArg& arg0,
                                  const FormatArg& arg1) {
    const FormatArg args[] = {arg0, arg1};
    return Format(format, std::span<const FormatArg>(args));
}

std::string TextFormatter::Format(std::string_view format, const FormatArg& arg0,
                                  const FormatArg& arg1, const FormatArg& arg2) {
    const FormatArg args[] = {arg0, arg1, arg2};
    return Format(format, std::span<const FormatArg>(args));
}
