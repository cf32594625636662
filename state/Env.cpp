/*
 * Settles the install's A/B group and builds the paths and addresses of the asset version and list
 * files. The group is resolved once and then held for the run. Addresses are put together afresh
 * on each call, so a newly received switch record or a change of TestMode shows in the next one.
 */
#include "state/Env.h"

#include "engine/core/Log.h"
#include "engine/math/Entropy.h"
#include "engine/platform/Application.h"
#include "foundation/OrvaneSetting.h"
#include "foundation/UtilSet.h"
#include "state/Global.h"

CommonEnum::AB_MODE_TYPE Env::ABMode() {
    // The held value wins over the store, so a change to the stored key goes unseen until
    // ResetForTests().
    if (abMode) return *abMode;
    const std::string key(Global::ORVANE_KEY_AB_MODE);
    if (OrvaneSetting::Has(key)) {
        abMode = static_cast<CommonEnum::AB_MODE_TYPE>(OrvaneSetting::GetInt(key, 0));
        return *abMode;
    }
    int draw = 0;
    if (drawABNumber) {
        draw = drawABNumber();
    } else {
        draw = static_cast<int>(engine::Entropy::Next() % 100u);
    }
    // With draws from 0 to 99 this is an even split: 49 gives A, 50 gives B.
    abMode = draw >= 50 ? CommonEnum::AB_MODE_TYPE::B : CommonEnum::AB_MODE_TYPE::A;
    OrvaneSetting::SetInt(key, static_cast<int>(*abMode));
    engine::Log::Get("Env").warning(">>>>>>[ABMode] : {}", CommonEnum::ToString(*abMode));
    return *abMode;
}

std::string Env::UpdataVersionUrl() {
    const QorSwitcherConfig& config = Global::RemoteConfig();
    const std::optional<std::string>& url = TestMode ? config.test_cdn : config.cdn;
    // Without an address in the record this is empty, and RemoteAssetVersionPath() becomes the
    // bare "assetVersion.txt".
    return url.value_or("");
}

std::string Env::AppContentPath() {
    return UtilSet::FixPathEndWithSlash(engine::Application::streamingAssetsPath());
}

std::string Env::StorePath() {
    return UtilSet::FixPathEndWithSlash(engine::Application::persistentDataPath());
}

std::string Env::LocalAssetVersionPath() {
    return StorePath() + std::string(Global::AssetVersionFileName);
}
std::string Env::AppAssetVersionPath() {
    return AppContentPath() + std::string(Global::AssetVersionFileName);
}
std::string Env::RemoteAssetVersionPath() {
    return RemoteAssetsUrl() + std::string(Global::AssetVersionFileName);
}
std::string Env::LocalAssetListPath() {
    return StorePath() + std::string(Global::AssetListFileName);
}
std::string Env::AppAssetListPath() {
    return AppContentPath() + std::string(Global::AssetListFileName);
}
std::string Env::RemoteAssetListPath() {
    return RemoteAssetsUrl() + std::string(Global::AssetListFileName);
}

// The stored key is left alone, so a group drawn earlier comes back from the store.
void Env::ResetForTests() {
    TestMode = false;
    abTestEnabled = false;
    abMode.reset();
    drawABNumber = nullptr;
    APPDownloadUrl.clear();
}
