/*
 * Computes the age of the installation in whole days from a time stored as text in the player
 * preferences; it only reads the key.
 */
#include "foundation/DataManager.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "foundation/TimeUtils.h"

int64_t DataManager::GetInstallDays() {
    std::string text = engine::PlayerPrefs::HasKey("FistLaunchTime")
                           ? engine::PlayerPrefs::GetString("FistLaunchTime", "")
                           : std::to_string(TimeUtils::GetCurrentLocalSeconds());
    int64_t stored = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), stored);
    // Parsing stops at the first foreign character, so "123abc" yields 123 but leaves end short
    // and is rejected.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        throw std::invalid_argument("FistLaunchTime is not a whole number: '" + text + "'");
    const int64_t now = TimeUtils::GetCurrentUTSeconds();
    return (now - stored) / 86400;
}
