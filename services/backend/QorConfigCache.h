/*
 * Keeps one shared remote configuration and the observers to call when it is replaced, whether by
 * a parsed record or by JSON text.
 */
#pragma once

#include <optional>
#include <string>

#include "services/backend/QorObserverList.h"
#include "services/backend/QorRemoteConfig.h"
#include "foundation/SingletonClass.h"

// The remote configuration of the last sign-in answer; the defaults until one arrives.
class QorConfigCache : public SingletonClass<QorConfigCache> {
public:
    static constexpr const char* QorMessageSetConfig = "set_config";

    QorObserverList configReLoadedObservers;

    // Refers to the member that ReloadConfig overwrites, so a kept reference shows the new values
    // afterwards.
    const QorRemoteConfig& RemoteConfig() const { return config; }
    void ReloadConfig(const std::optional<QorRemoteConfig>& newConfig);
    std::string setConfig(const std::string& json);

    // Keep the returned token; it is what removes the observer again.
    int AddConfigReLoadedObserver(QorObserverList::Observer o) {
        return configReLoadedObservers.Add(std::move(o));
    }
    void RemoveConfigReLoadedObserver(int token) { configReLoadedObservers.Remove(token); }

    void ResetForTests() {
        config = QorRemoteConfig{};
        // Token numbering goes on, so an old token cannot remove a later observer.
        configReLoadedObservers.Clear();
    }

private:
    friend class SingletonClass<QorConfigCache>;
    QorConfigCache() = default;

    QorRemoteConfig config;
};
