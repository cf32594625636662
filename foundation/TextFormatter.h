#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "foundation/FormatArg.h"

// Composite formatting ("{0}", "{1:D2}", "{0:0.00}", "{0,-6}", "{{" for a brace) through one
// reusable text buffer per thread, so formatting allocates only the text it returns. Threads never
// share a buffer; the buffer handed out by GetStringBuilder is valid until that thread formats
// again.
class TextFormatter {
public:
    // The calling thread's buffer, emptied; created on first use with room for 1024 characters.
    static std::string& GetStringBuilder();
    static void CheckCachedStringBuilder();

    // A null format view raises ArgumentException("Format is invalid."). A placeholder naming a
    // missing argument, or an unbalanced brace, is logged and kept as literal text.
    static std::string Format(std::string_view format, const FormatArg& arg0);
    static std::string Format(std::string_view format, const FormatArg& arg0,
                              const FormatArg& arg1);
    static std::string Format(std::string_view format, const FormatArg& arg0, const FormatArg& arg1,
                              const FormatArg& arg2);
    static std::string Format(std::string_view format, std::span<const FormatArg> args);
    static std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
        return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
    }

    // Appends the composite format to `out` (no buffer of its own; for callers that build texts).
    // Returns false when the format was malformed (what was malformed is copied literally).
    static bool AppendFormat(std::string& out, std::string_view format,
                             std::span<const FormatArg> args);
};
