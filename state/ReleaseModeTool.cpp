/*
 * Looks up the device's public IP details and answers whether release mode is on. CheckXYZStatus()
 * runs the lookup as a coroutine, and ApplyAnswer() keeps the result in memory and in the
 * preferences, where a later run finds it before its own lookup has finished. IsReleaseModeOn()
 * weighs that result against the platform and the remote version, while IsReleaseMode() supplies
 * this build's values.
 */
#include "state/ReleaseModeTool.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebRequest.h"
#include "foundation/OrvaneSetting.h"
#include "foundation/SecretSettingsFile.h"
#include "state/GameSetupConfig.h"
#include "state/Global.h"

namespace {

engine::Logger& Log() {
    return engine::Log::Get("ReleaseModeTool");
}

std::string EscapeQuery(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a negative char would be invalid for isalnum() and would give a
    // bad table index. As an example, '/' is 0x2F, so its halves 2 and 15 give "%2F".
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

void ReleaseModeTool::CheckXYZStatus(std::function<void()> completeHandler) {
    StartCoroutine(StartCheckRequest(std::move(completeHandler)));
}

void ReleaseModeTool::ApplyAnswer(const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // Cleared before reading, so nothing from an earlier answer survives one that lacks these
    // fields.
    specificIP = false;
    IP.clear();
    if (j.is_object()) {
        auto isp = j.find("isp");
        // The match is case-sensitive and may fall anywhere in the provider's name.
        specificIP = isp != j.end() && isp->is_string() &&
                     isp->get<std::string>().find("Apple") != std::string::npos;
        auto query = j.find("query");
        if (query != j.end() && query->is_string()) IP = query->get<std::string>();
    } else {
        Log().warning("the IP lookup's answer is not a JSON object");
    }
    // Set for an unreadable answer as well, which therefore counts as a completed lookup with
    // specificIP false.
    hasSyncOnce = true;
    OrvaneSetting::SetBool(kSpecificIPKey, specificIP);
}

// The handler is taken by value so that it lives in the coroutine across the wait.
engine::Routine ReleaseModeTool::StartCheckRequest(std::function<void()> completeHandler) {
    Log().warning(">>> StartCheckRequest");
    const nlohmann::json settings = SecretSettingsFile::Load(
        QorGameSetup::kSettingsVariable, QorGameSetup::kSettingsFileName, "ReleaseModeTool");
    const auto base = SecretSettingsFile::Text(settings, "IpLookupBaseUrl");
    const auto key = SecretSettingsFile::Text(settings, "IpLookupKey");
    if (!base || base->empty() || !key || key->empty()) {
        Log().warning(">>> CheckXYZStatus: no IP lookup configured");
    } else {
        auto request = engine::WebRequest::Get(*base + "/json?key=" + EscapeQuery(*key));
        request->SetTimeout(kLookupTimeoutSeconds);
        request->Send();
        auto done = engine::WaitUntil([request] { return request->isDone(); });
        co_await done;
        // A network error leaves hasSyncOnce and the stored flag untouched, so an earlier result
        // stays in use.
        if (request->isNetworkError()) {
            Log().warning(">>> CheckXYZStatus:{}", request->errorMessage());
        } else {
            Log().warning(">>> CheckXYZStatus:{}", request->text());
            ApplyAnswer(request->text());
        }
    }
    // Reached with no lookup configured, after an error and after an answer alike, so a caller
    // waiting on it isn't held up by a failed lookup.
    if (completeHandler) completeHandler();
}

bool ReleaseModeTool::IsReleaseModeOn(bool android, const std::string& applicationVersion) {
    if (android) return false;
    if (hasSyncOnce && specificIP) return true;
    // Until a lookup completes, the stored flag decides, and an install without one counts as
    // true.
    if (!hasSyncOnce && OrvaneSetting::GetBool(kSpecificIPKey, true)) return true;
    const auto& v = Global::RemoteConfig().onlineVersion;
    if (!v) return true;
    if (applicationVersion < *v) return false;
    Log().error("远程Zan版本{}和当前发布版本{}一致", *v, applicationVersion);
    return true;
}

bool ReleaseModeTool::IsReleaseMode() {
    if (releaseModeForTests) return *releaseModeForTests;
    // ORVANE_ANDROID is true in this build, so without a test override the result is false
    // whatever the lookup found.
    return IsReleaseModeOn(Global::ORVANE_ANDROID, engine::Application::version());
}

// The stored flag isn't cleared, so it can still influence IsReleaseModeOn() afterwards.
void ReleaseModeTool::ResetForTests() {
    hasSyncOnce = false;
    specificIP = true;
    IP.clear();
    releaseModeForTests.reset();
}
