/*
 * Replaces the remote configuration, then tells the observers.
 */
#include "services/backend/QorConfigCache.h"

#include "engine/core/Log.h"

namespace {

engine::Logger& log() {
    return engine::Log::Get("QorConfigCache");
}

}  // namespace

void QorConfigCache::ReloadConfig(const std::optional<QorRemoteConfig>& newConfig) {
    if (!newConfig) return;
    config = *newConfig;
    log().info("did reload config");
    // Comes after the assignment, so observers that read RemoteConfig see the new values.
    configReLoadedObservers.Invoke();
}

std::string QorConfigCache::setConfig(const std::string& json) {
    log().info("Did Set Config {}", json);
    try {
        // Parse throws before ReloadConfig starts, so refused text leaves configuration and
        // observers untouched.
        ReloadConfig(QorJson::Parse<QorRemoteConfig>(json));
    } catch (const std::exception& e) {
        log().error("set config exception {}", e.what());
    }
    return "complete";
}
