/*
 * Checks what is settled when the game starts: screen class, short number texts, the A/B group,
 * remote switches, the review lookup, the end of loading and the copying of packages. The fixture
 * resets the static state around each test. Several tests imitate a later run by resetting that
 * state while leaving the stored settings alone, so a value that survives must have been read back
 * from storage.
 */
#include <gtest/gtest.h>

#include "../assets/PackageFixture.h"
#include "services/backend/QorConfigCache.h"
#include "foundation/OrvaneSetting.h"
#include "state/Env.h"
#include "startup/GameManager.h"
#include "state/Global.h"
#include "state/ReleaseModeTool.h"

namespace {

class StartupTest : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        // The resets follow the base set-up, and in TearDown they come before the base tear-down.
        Global::ResetForTests();
        Env::ResetForTests();
        ReleaseModeTool::ResetForTests();
        QorConfigCache::Instance().ResetForTests();
    }
    void TearDown() override {
        Global::ResetForTests();
        Env::ResetForTests();
        ReleaseModeTool::ResetForTests();
        PackageTest::TearDown();
    }
};

}  // namespace

// Taken as height over width, 1400/1000 = 1.4 is still a tablet and 1.401 is not, while 2000/1000
// = 2.0 is still ordinary and 2436/1125, about 2.17, is tall. A width of zero must give the
// ordinary class.
TEST(GlobalValuesTest, ScreenClassesFollowTheSinglePrecisionRatio) {
    struct Case {
        int w, h;
        Global::ScreenKind kind;
    } cases[] = {
        {1125, 2436, Global::ScreenKind::Tall},     {1000, 2000, Global::ScreenKind::Ordinary},
        {1536, 2048, Global::ScreenKind::Tablet},   {1000, 1400, Global::ScreenKind::Tablet},
        {1000, 1401, Global::ScreenKind::Ordinary}, {1080, 1920, Global::ScreenKind::Ordinary},
        {0, 100, Global::ScreenKind::Ordinary},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Global::ClassifyScreen(c.w, c.h), c.kind) << c.w << "x" << c.h;
}

// The unit is picked before rounding: 999999 is below a million, so it becomes 999.999 thousand
// and prints as 1000.00K. 2345678 rounds up to 2.35M. Negative numbers are printed in full.
TEST(GlobalValuesTest, SimpleNumbersAreShortTexts) {
    struct Case {
        int n;
        const char* text;
    } cases[] = {{0, "0"},          {999, "999"},         {1000, "1.00K"},
                 {1500, "1.50K"},   {999999, "1000.00K"}, {1000000, "1.00M"},
                 {2345678, "2.35M"}, {1500000000, "1.50B"}, {-5000, "-5000"}};
    for (const auto& c : cases) EXPECT_EQ(Global::GetSimpleNumber(c.n), c.text) << c.n;
    EXPECT_FALSE(Global::IsIphoneAndOver10());
}

TEST_F(StartupTest, TheABGroupIsDrawnOnceAndKept) {
    struct Case {
        int draw;
        CommonEnum::AB_MODE_TYPE group;
        const char* prefix;
    } cases[] = {{49, CommonEnum::AB_MODE_TYPE::A, "A_"}, {50, CommonEnum::AB_MODE_TYPE::B, "B_"}};
    for (const auto& c : cases) {
        Env::ResetForTests();
        // Without this the second row would find the group stored by the first and not draw at
        // all.
        engine::PlayerPrefs::DeleteAll();
        // 49 and 50 sit on either side of the split: draws up to 49 fall in group A and 50 opens
        // group B.
        Env::drawABNumber = [&] { return c.draw; };
        EXPECT_EQ(Env::ABMode(), c.group);
        // The default of -1 matches neither group, so a value that was not stored fails here.
        EXPECT_EQ(OrvaneSetting::GetInt("ABMODE", -1), static_cast<int>(c.group));
        EXPECT_EQ(Global::GetABModePrefix(), c.prefix);
        // A later run reads the stored group, whatever it would draw.
        Env::ResetForTests();
        // The mirrored draw lands in the other group, 99 - 49 = 50 and 99 - 50 = 49, so a second
        // draw would show up as a changed group.
        Env::drawABNumber = [&] { return 99 - c.draw; };
        EXPECT_EQ(Env::ABMode(), c.group);
    }
}

TEST_F(StartupTest, RemoteSwitchesFallBackFromSignInToStoredCopyToDefaults) {
    // Nobody has signed in and nothing is stored yet, so the default address answers.
    EXPECT_EQ(Global::RemoteConfig().cdn, QorSwitcherConfig::DefaultCdn);
    QorSwitcherConfig signedIn;
    signedIn.cdn = "http://127.0.0.1:1/cdn/";
    Global::SetRemoteConfig(signedIn);
    EXPECT_EQ(Global::RemoteConfig().cdn, signedIn.cdn);
    EXPECT_EQ(Env::RemoteAssetsUrl(), "http://127.0.0.1:1/cdn/");
    // The test stores the copy itself, under the key that is read back after the reset below.
    OrvaneSetting::SetString("REMOTECONFIG", signedIn.ToJson());

    Global::ResetForTests();  // the next run, offline
    EXPECT_EQ(Global::RemoteConfig().cdn, signedIn.cdn);

    // A stored copy that is not a record gives the defaults instead of failing every read.
    Global::ResetForTests();
    // The text breaks off inside an array, so it cannot be parsed. The reset above makes the next
    // read go to storage.
    OrvaneSetting::SetString("REMOTECONFIG", "{\"cdn\": [1, 2");
    EXPECT_EQ(Global::RemoteConfig().cdn, QorSwitcherConfig::DefaultCdn);
    // The second read checks that the failed parse left a usable value behind.
    EXPECT_EQ(Global::RemoteConfig().cdn, QorSwitcherConfig::DefaultCdn);
}

TEST_F(StartupTest, ReviewModeIsOffOnThisPlatformAndTheLookupIsKept) {
    struct Case {
        const char* answer;
        bool specific;
    } cases[] = {{R"({"isp":"Apple Inc.","query":"1.2.3.4"})", true},
                 {R"({"isp":"Some ISP","query":"1.2.3.4"})", false},
                 {"not json", false},
                 {R"({"query":"1.2.3.4"})", false}};
    // The rows run without a reset in between, so each answer also has to replace the one before
    // it: the second row must turn the stored true into false.
    for (const auto& c : cases) {
        ReleaseModeTool::ApplyAnswer(c.answer);
        EXPECT_TRUE(ReleaseModeTool::HasSyncOnce());
        EXPECT_EQ(ReleaseModeTool::SpecificIP(), c.specific) << c.answer;
        // The default is the opposite of the expected value, so a missing key cannot pass by
        // accident.
        EXPECT_EQ(OrvaneSetting::GetBool(ReleaseModeTool::kSpecificIPKey, !c.specific), c.specific);
        // Holds for the first row too, where the provider sign was found.
        EXPECT_FALSE(ReleaseModeTool::IsReleaseMode());
    }
    // The other platforms' rule: an answer without the provider sign and an application
    // version below `onlineVersion` is not a review.
    ReleaseModeTool::ApplyAnswer(R"({"isp":"Some ISP"})");
    QorSwitcherConfig config;
    config.onlineVersion = "1.2";
    Global::SetRemoteConfig(config);
    // 1.1 is below the online version 1.2 and so is no review, while the equal version on the next
    // line already counts as one.
    EXPECT_FALSE(ReleaseModeTool::IsReleaseModeOn(false, "1.1"));
    EXPECT_TRUE(ReleaseModeTool::IsReleaseModeOn(false, "1.2"));
    ReleaseModeTool::ResetForTests();
    // The last answer is stored as well, so resetting the tool alone would let it come back from
    // the preferences.
    engine::PlayerPrefs::DeleteAll();
    EXPECT_TRUE(ReleaseModeTool::IsReleaseModeOn(false, "1.1"));  // no answer, nothing stored
}

TEST_F(StartupTest, OnlyTheMainPackageFinishesTheLoadingOnceAPass) {
    int finished = 0;
    // The lambda is wrapped in an explicit std::function so that the handler has the exact
    // signature without arguments.
    engine::MessageBus::Subscribe("FinishAppLoading", std::function<void()>([&] { ++finished; }));
    // The manager has to be initialised before the broadcasts, as it is what turns them into the
    // end of loading.
    GameManager::Instance()->InitGameManager();
    engine::MessageBus::Broadcast("UPDATE_COMPLETE", std::string("other"));
    EXPECT_EQ(finished, 0);
    engine::MessageBus::Broadcast("UPDATE_COMPLETE", std::string("mainshell"));
    // The repeated message must not be counted: one pass finishes loading once.
    engine::MessageBus::Broadcast("UPDATE_COMPLETE", std::string("mainshell"));
    EXPECT_EQ(finished, 1);
}

TEST_F(StartupTest, SeparatePackagesAreCopiedWhenNewerOrMissing) {
    // Each entry stands for one case: "extra" and "later" are to be copied, "split" is left out
    // because of its isSplit flag, and the last name would lead out of the store folder.
    Write(app_ / "assetVersion.txt",
          R"({"assetGameVersions":[{"gameName":"mainshell","version":"1.0"},)"
          R"({"gameName":"extra","version":"1.0"},{"gameName":"later","version":"2.0"},)"
          R"({"gameName":"split","version":"1.0","isSplit":true},)"
          R"({"gameName":"../escape","version":"1.0"}]})");
    Write(app_ / "extra.orvane3d", "extra bundle");
    Write(app_ / "later.orvane3d", "later bundle");
    Write(app_ / "split.orvane3d", "split bundle");
    // "extra" is recorded at the app's version but its file is gone; "later" is older.
    Write(store_ / "assetVersion.txt",
          R"({"assetGameVersions":[{"gameName":"extra","version":"1.0"},)"
          R"({"gameName":"later","version":"1.5"}]})");
    GameManager::Instance()->InitGameManager();
    // The copied files are looked at after ten frames, which give the work started by
    // InitGameManager time to run.
    Frames(10);
    EXPECT_EQ(Read(store_ / "extra.orvane3d"), "extra bundle");
    EXPECT_EQ(Read(store_ / "later.orvane3d"), "later bundle");
    EXPECT_FALSE(std::filesystem::exists(store_ / "split.orvane3d"));
    EXPECT_FALSE(std::filesystem::exists(root_ / "escape.orvane3d"));
    // The local record has to move from 1.5 to 2.0 along with the file.
    EXPECT_EQ(AssetConfigHandle::GetLocalVersionInfo("later")->version, "2.0");
}
