#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// A button target that opens a web address (http and https only; others are refused and logged).
class OpenUrl : public engine::Behaviour {
public:
    void OpenURL(std::string url);
};
