#pragma once

#include <string>

// Path and URL of the app's built-in content folder, for the platform the build presents itself
// as. Both share one text buffer: not for use from two threads.
class StreamingAssetsPath {
public:
    static std::string AppContentPath();
    static std::string AppContentPathURL();
};
