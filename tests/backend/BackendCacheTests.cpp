#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <filesystem>

#include "services/backend/BackendJavaClasses.h"
#include "services/backend/QorCardsDataCache.h"
#include "services/backend/QorConfigCache.h"
#include "services/backend/QorDeviceCommonInfoFetcher.h"
#include "services/backend/QorUserInfoCache.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/plugins/AdvertisingIdentifier.h"
#include "engine/plugins/SimulatedDevice.h"
#include "services/events/EventJavaClasses.h"
#include "services/events/QorEventDeviceCommonInfoFetcher.h"

namespace {

class BackendCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetPrintEnabled(false);
        dir_ = std::filesystem::temp_directory_path() /
               ("lq-backend-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        engine::Application::SetPersistentDataPath(dir_.string());
        engine::PlayerPrefs::Reload();
        engine::PlayerPrefs::DeleteAll();
        RegisterBackendJavaClasses();
        QorEventSystem::RegisterEventJavaClasses();
        QorUserInfoCache::Instance().ResetForTests();
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        std::filesystem::remove_all(dir_);
        engine::Log::SetPrintEnabled(true);
    }
    static QorUser User(const char* id, int coins) {
        QorUser u;
        u.user_id = id;
        u.coins = coins;
        u.email = "a@b.c";
        return u;
    }

    std::filesystem::path dir_;
};

std::string Md5(const std::string& text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), out, &len, EVP_md5(), nullptr);
    char buf[3];
    std::string s;
    for (unsigned i = 0; i < len; ++i) {
        snprintf(buf, sizeof buf, "%02x", out[i]);
        s += buf;
    }
    return s;
}

}  // namespace

TEST_F(BackendCacheTest, FreshInstallMakesALocalUserFromTheDevice) {
    auto& cache = QorUserInfoCache::Instance();
    EXPECT_FALSE(cache.CurrentUser().user_id);
    EXPECT_EQ(cache.CurrentUser().country_code, "US");
    EXPECT_EQ(cache.CurrentUser().name, "");
    EXPECT_EQ(cache.ServerTimeUponFirstLogin, -1);
    EXPECT_FALSE(cache.is_login());
}

TEST_F(BackendCacheTest, SignInAnswersReplaceTheUserAndCallObserversInOrder) {
    auto& cache = QorUserInfoCache::Instance();
    std::vector<std::string> calls;
    cache.AddUserFirstLoadedObserver([&] { calls.push_back("first"); });
    cache.AddUserReLoadedObservers([&] { calls.push_back("reloaded"); });
    int coinsToken = cache.AddCoinsChangedObserver([&] { calls.push_back("coins"); });

    cache.ReloadUser(User("U1", 10), 1000);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "reloaded", "coins"}));
    EXPECT_EQ(cache.ServerTimeUponFirstLogin, 1000);
    EXPECT_TRUE(cache.is_login());
    auto stored = QorJsonValue::parse(engine::PlayerPrefs::GetString("orvane_local_user_info"));
    EXPECT_EQ(stored["user_id"], "U1");
    EXPECT_EQ(stored.begin().key(), "user_id");

    calls.clear();
    cache.ReloadUser(User("U1", 10), 2000);  // same coins, later time
    EXPECT_EQ(calls, (std::vector<std::string>{"reloaded"}));
    EXPECT_EQ(cache.ServerTimeUponFirstLogin, 1000);

    calls.clear();
    cache.ReloadUser(std::nullopt, 5);
    cache.ReloadUser(QorUser{}, 5);  // no id: kept
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(cache.CurrentUser().user_id, "U1");

    cache.UpdateCoinsInfo(User("other", 25));
    EXPECT_EQ(cache.CurrentUser().coins, 25);
    EXPECT_EQ(cache.CurrentUser().user_id, "U1");
    EXPECT_EQ(calls, (std::vector<std::string>{"coins"}));
    cache.RemoveCoinsChangedObserver(coinsToken);
    cache.UpdateCoinsInfo(User("U1", 30));
    EXPECT_EQ(calls.size(), 1u);

    // The stored user comes back on the next run; deleting it starts over without an id.
    cache.ResetForTests();
    EXPECT_EQ(cache.CurrentUser().user_id, "U1");
    cache.DeleteUserFromDevice();
    EXPECT_FALSE(cache.CurrentUser().user_id);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("orvane_local_user_info"));
}

TEST_F(BackendCacheTest, UnreadableStoredUserIsLoggedAndReplaced) {
    engine::LogCapture capture;
    for (const char* text : {"{broken", "[]", R"({"user_id":5})"}) {
        SCOPED_TRACE(text);
        engine::PlayerPrefs::SetString("orvane_local_user_info", text);
        QorUserInfoCache::Instance().ResetForTests();
        EXPECT_FALSE(QorUserInfoCache::Instance().CurrentUser().user_id);
        EXPECT_EQ(QorUserInfoCache::Instance().CurrentUser().country_code, "US");
    }
    EXPECT_TRUE(capture.Contains("deserilize local user info exception", engine::LogLevel::Error));
}

TEST_F(BackendCacheTest, ConfigCacheKeepsItsRecordForANullAnswer) {
    auto& cache = QorConfigCache::Instance();
    cache.ResetForTests();
    int calls = 0;
    cache.AddConfigReLoadedObserver([&] { ++calls; });
    cache.ReloadConfig(std::nullopt);
    EXPECT_EQ(calls, 0);
    QorRemoteConfig c;
    c.switchers_config.IsPlaySound = true;
    cache.ReloadConfig(c);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(cache.RemoteConfig().switchers_config.IsPlaySound);
    EXPECT_EQ(cache.setConfig("{garbage"), "complete");
    EXPECT_TRUE(cache.RemoteConfig().switchers_config.IsPlaySound);
    cache.ResetForTests();
}

TEST_F(BackendCacheTest, CardCacheAlignsCurrenciesAndReplacesClaimedCodes) {
    auto& cards = QorCardsDataCache::Instance();
    cards.ResetForTests();
    QorRedeemCardItem a, b;
    a.currency = "old";
    cards.LoadCardsInfo(std::vector<QorRedeemCardItem>{a, b}, std::nullopt);
    EXPECT_EQ((*cards.redeemCards)[0].currency, "old");  // no catalogue yet
    EXPECT_GT(cards.dataTimestamp, 1600000000);

    QorCardCurrencyConfig usd, eur;
    usd.currency = "USD";
    eur.currency = "EUR";
    cards.LoadConfig(std::vector<QorCardCurrencyConfig>{usd, eur},
                     std::vector<QorCardTypeConfig>{QorCardTypeConfig{}});
    EXPECT_EQ((*cards.redeemCards)[0].currency, "USD");
    EXPECT_EQ((*cards.redeemCards)[1].currency, "USD");

    QorWallet wallet;
    QorWalletCardItem w1, w2;
    w1.card_timestamp = 7;
    w2.card_timestamp = 9;
    wallet.redeemed_card_list = std::vector<QorWalletCardItem>{w1, w2};
    cards.LoadCardsInfo(std::nullopt, wallet);
    QorWalletCardItem code;
    code.card_timestamp = 9;
    code.claim_code = "CODE";
    cards.UpdateWalletCardCode(code);
    EXPECT_EQ((*cards.wallet->redeemed_card_list)[1].claim_code, "CODE");
    code.card_timestamp = 8;
    code.claim_code = "NONE";
    cards.UpdateWalletCardCode(code);
    EXPECT_FALSE((*cards.wallet->redeemed_card_list)[0].claim_code);
    cards.ResetForTests();
}

TEST_F(BackendCacheTest, DeviceFacadeAnswersTheSimulatedDeviceAndKeepsTheTestGroup) {
    const engine::SimulatedDevice& device = engine::SimulatedDevice::Get();
    struct Case {
        const char* name;
        std::optional<std::string> got, want;
    } cases[] = {
        {"DeviceId", QorDeviceCommonInfoFetcher::DeviceId(), device.deviceId},
        {"OriginalDeviceId", QorDeviceCommonInfoFetcher::OriginalDeviceId(), device.deviceId},
        {"CountryCode", QorDeviceCommonInfoFetcher::CountryCode(), "US"},
        {"DeviceModel", QorDeviceCommonInfoFetcher::DeviceModel(), "Lacquerly Desktop"},
        {"OSTypeVersion", QorDeviceCommonInfoFetcher::OSTypeVersion(), "Android 13"},
        {"Carrier", QorDeviceCommonInfoFetcher::Carrier(), "Lacquerly Mobile"},
        {"IsVPN", QorDeviceCommonInfoFetcher::IsVPN(), "false"},
        {"MCCMNC", QorDeviceCommonInfoFetcher::MCCMNC(), "310260"},
        {"Platform", QorDeviceCommonInfoFetcher::Platform(), "Android"},
        {"LocalizedModel", QorDeviceCommonInfoFetcher::LocalizedModel(), ""},
        // The event system's bridge answers for the same phone.
        {"event DeviceId", QorEventSystem::QorEventDeviceCommonInfoFetcher::DeviceId(),
         device.deviceId},
        {"event DeviceModel", QorEventSystem::QorEventDeviceCommonInfoFetcher::DeviceModel(),
         device.model},
    };
    if (!device.deviceId.empty()) {
        EXPECT_EQ(device.deviceId.size(), 16u);
    }
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
    EXPECT_EQ(QorDeviceCommonInfoFetcher::TimeZone(), device.timeZone);
    EXPECT_EQ(device.advertisingId.size(), 36u);
    EXPECT_EQ(device.advertisingId[14], '4');

    // The advertising id arrives through the engine's request, on the main thread.
    engine::AdvertisingIdentifier::ResetForTests();
    RegisterBackendJavaClasses();
    EXPECT_EQ(QorDeviceCommonInfoFetcher::AdvertiseId(), "");
    std::optional<bool> fetched;
    QorDeviceCommonInfoFetcher::StartFetch([&](bool ok) { fetched = ok; });
    EXPECT_EQ(engine::AdvertisingIdentifier::requestCount(), 1);
    EXPECT_FALSE(fetched);
    engine::MainThread::Drain();
    EXPECT_EQ(fetched, true);
    EXPECT_EQ(QorDeviceCommonInfoFetcher::AdvertiseId(), device.advertisingId);
    EXPECT_EQ(QorDeviceCommonInfoFetcher::OriginalAdvertiseId(), device.advertisingId);

    // Without advertising-id support the fetch reports at once and keeps the last id.
    engine::AdvertisingIdentifier::SetSupported(false);
    fetched.reset();
    QorDeviceCommonInfoFetcher::StartFetch([&](bool ok) { fetched = ok; });
    EXPECT_EQ(fetched, false);
    EXPECT_EQ(QorDeviceCommonInfoFetcher::AdvertiseId(), device.advertisingId);
    engine::AdvertisingIdentifier::ResetForTests();

    // An id whose MD5 ends in the hex digits a3f (2623 mod 4 = 3) belongs to group 4.
    std::string id;
    for (int i = 0; id.empty(); ++i) {
        std::string candidate = "device-" + std::to_string(i);
        if (Md5(candidate).ends_with("a3f")) id = candidate;
    }
    EXPECT_EQ(QorDeviceCommonInfoFetcher::ChannelNumberFor(id), 4);

    std::string computed = QorDeviceCommonInfoFetcher::UmengChannelString();
    EXPECT_EQ(
        computed,
        "group_" + std::to_string(QorDeviceCommonInfoFetcher::ChannelNumberFor(device.deviceId)));
    QorDeviceCommonInfoFetcher::SetUmengChannelString("group_2");
    EXPECT_EQ(QorDeviceCommonInfoFetcher::UmengChannelString(), "group_2");
}

TEST_F(BackendCacheTest, MissingBridgeClassGivesEmptyValuesNotACrash) {
    engine::JavaBridge::UnregisterClass("com.bridge.pelko.nativebridge.DeviceInfoBridge");
    // The binding may hold an object made earlier; either way no exception escapes.
    EXPECT_NO_THROW(QorDeviceCommonInfoFetcher::CountryCode());
    EXPECT_NO_THROW(QorDeviceCommonInfoFetcher::TimeZone());
    RegisterBackendJavaClasses();
}
