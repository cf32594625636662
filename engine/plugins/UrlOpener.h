#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens web addresses for the game. Only "http" and "https" addresses with a host are accepted
// (no other scheme, no spaces or control characters): an address from content or a server
// must not start a local program or open a local file. Accepted addresses are recorded; they
// are handed to the system opener that the window host installs, never to a shell. Headless
// and in tests there is no opener, so nothing is opened.
class UrlOpener {
public:
    // False (logged) for a refused address.
    static bool OpenURL(std::string_view url);
    static bool IsAcceptable(std::string_view url);

    // The window host installs the desktop's opener; null removes it.
    static void SetSystemOpener(std::function<void(const std::string&)> opener);

    static std::vector<std::string> opened();
    static void ResetForTests();
};

}  // namespace engine
