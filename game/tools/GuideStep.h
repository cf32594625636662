#pragma once

// The texts of the fixing guide, one per tool of the nail-fixing step.
enum class GuideStep {
    NailClipper = 0,  // "Tap to cut"
    FileNail = 1,     // "Hold to polish"
};
