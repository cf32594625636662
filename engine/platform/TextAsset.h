#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Object.h"

namespace engine {

// A content file read as it is: text files (.txt, .json, .xml, .csv, ...) and
// raw data (.bytes). `text` is the content as UTF-8 with a leading byte-order
// mark removed; `bytes` is the file exactly.
class TextAsset : public Object {
public:
    TextAsset(std::string name, std::string content);

    const std::string& text() const { return text_; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(content_.data()), content_.size()};
    }

private:
    std::string content_;
    std::string text_;
};

}  // namespace engine
