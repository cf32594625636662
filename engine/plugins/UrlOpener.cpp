/*
 * Filters addresses, records the accepted ones and passes them to an installed opener, if there is
 * one. The opener and the record share one mutex, while IsAcceptable works on its argument alone.
 */
#include "engine/plugins/UrlOpener.h"

#include <cctype>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct State {
    std::mutex mutex;
    std::function<void(const std::string&)> opener;
    std::vector<std::string> opened;
};

State& S() {
    static State s;
    return s;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool UrlOpener::IsAcceptable(std::string_view url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // A host must follow: "https:///etc/passwd" and "http://" have none.
    const size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (auto at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    return !authority.empty() && authority.front() != ':';
}

bool UrlOpener::OpenURL(std::string_view url) {
    if (!IsAcceptable(url)) {
        Log::Get("UrlOpener")
            .error("refused to open \"{}\": only http and https addresses open", url);
        return false;
    }
    std::function<void(const std::string&)> opener;
    {
        std::lock_guard lock(S().mutex);
        S().opened.emplace_back(url);
        // The opener is copied out and called without the lock, so it may itself call into
        // UrlOpener without deadlocking.
        opener = S().opener;
    }
    Log::Get("UrlOpener").info("open {}", url);
    if (opener) opener(std::string(url));
    return true;
}

void UrlOpener::SetSystemOpener(std::function<void(const std::string&)> opener) {
    std::lock_guard lock(S().mutex);
    S().opener = std::move(opener);
}

std::vector<std::string> UrlOpener::opened() {
    std::lock_guard lock(S().mutex);
    return S().opened;
}

void UrlOpener::ResetForTests() {
    std::lock_guard lock(S().mutex);
    S().opened.clear();
    S().opener = nullptr;
}

}  // namespace engine
