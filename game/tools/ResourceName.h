#pragma once

#include <cctype>
#include <string>

// Names of paper masks, graffiti patterns, designs and layer images come from the catalogue and
// the level data, which remote packages may deliver; each names one folder or file inside the
// tool's own resource folder and must not reach outside it.
class ResourceName {
public:
    // Letters, digits, '_', '-' and '.', not empty and without "..".
    static bool IsPlain(const std::string& name) {
        if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
        for (char ch : name)
            if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' ||
                  ch == '.'))
                return false;
        return true;
    }
};
