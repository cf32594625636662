#pragma once

#include <string>
#include <unordered_map>

// A table of localised strings by source text. Nothing fills it yet.
class I18nStrings {
public:
    std::unordered_map<std::string, std::string> stringNodes;
};
