#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/GameData.h"
#include "state/Global.h"
#include "game/data/UserData.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"

namespace {

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::ResetForTests();
        engine::Resources::SetRoots({LQ_CONTENT_DIR});
        GameData::Instance().ResetForTests();
        Global::LoadLocalConfig = false;
        engine::Log::SetCaptureHook([this](const engine::LogRecord& r) {
            if (r.source == "GameData") messages.push_back(r.message);
        });
    }
    void TearDown() override {
        engine::Log::SetCaptureHook(nullptr);
        Global::LoadLocalConfig = false;
        GameData::Instance().ResetForTests();
        engine::Resources::ResetForTests();
    }
    bool Logged(const std::string& text) const {
        for (const auto& m : messages)
            if (m.find(text) != std::string::npos) return true;
        return false;
    }
    GameData& data() { return GameData::Instance(); }
    std::vector<std::string> messages;
};

TEST_F(GameDataTest, ShippedCatalogueFillsEveryPicker) {
    data().BindData(nullptr);
    EXPECT_TRUE(Logged("读取远程配置失败"));
    EXPECT_FALSE(data().SkinColors().empty());
    EXPECT_FALSE(data().NailShapes().empty());
    EXPECT_FALSE(data().BaseMapTypes().empty());
    ASSERT_TRUE(data().HasPtMaps());
    EXPECT_FALSE(data().PtMaps().empty());
    EXPECT_FALSE(data().PatternTypes().empty());
    EXPECT_FALSE(data().PaperMasks().empty());
    EXPECT_FALSE(data().SvgShapes().empty());
    EXPECT_FALSE(data().Graffitis().empty());
    EXPECT_FALSE(data().StickerTypes().empty());
    EXPECT_FALSE(data().DecorationTypes().empty());
    EXPECT_FALSE(data().Poses().empty());
    EXPECT_FALSE(data().PoseBackgrouds().empty());
    // Every plain colour and every recommended colour has a value.
    for (const auto& m : data().PtMaps())
        EXPECT_TRUE(data().ColorNameDictionary().count(m->Name)) << m->Name;
    for (const auto& [shape, names] : data().SvgColorRecom())
        for (const auto& n : names) EXPECT_TRUE(data().ColorNameDictionary().count(n)) << n;
    // Each pattern kind opens a pattern sub-step (5 to 8), each base-map group a base one (3, 4).
    for (const auto& p : data().PatternTypes()) {
        EXPECT_GE(p->PatternMode, 5);
        EXPECT_LE(p->PatternMode, 8);
    }
    for (const auto& g : data().BaseMapTypes()) EXPECT_TRUE(g->PaintMode == 3 || g->PaintMode == 4);
}

TEST_F(GameDataTest, LocalConfigFlagIgnoresTheGivenText) {
    Global::LoadLocalConfig = true;
    data().BindData(std::string(R"({"PaperMasks": [{"Name": "remote"}]})"));
    EXPECT_TRUE(Logged("读取远程配置失败"));
    ASSERT_FALSE(data().PaperMasks().empty());
    EXPECT_NE(data().PaperMasks().front()->Name, "remote");
}

TEST_F(GameDataTest, MalformedDocumentFallsBackToTheBuiltInCopy) {
    for (std::string text :
         {"<html>502 Bad Gateway</html>", R"({"PaperMasks": [{"Name": )",
          R"({"PaperMasks": {"Name": "x"}})", R"({"Poses": [{"Order": "one"}]})", "[]"}) {
        GameData::Instance().ResetForTests();
        data().BindData(text);
        EXPECT_TRUE(Logged("built-in copy")) << text;
        EXPECT_FALSE(data().PaperMasks().empty()) << text;
        EXPECT_TRUE(data().HasPtMaps()) << text;
    }
}

TEST_F(GameDataTest, UnreadableBuiltInCopyKeepsTheCatalogueAsItWas) {
    data().BindData(std::string(R"({"PaperMasks": [{"Name": "kept"}]})"));
    engine::Resources::SetRoots({std::string(LQ_TEST_DATA_DIR) + "/fixtures/gamedata/broken"});
    data().BindData(std::string());
    EXPECT_TRUE(Logged("cannot be read"));
    ASSERT_EQ(data().PaperMasks().size(), 1u);
    EXPECT_EQ(data().PaperMasks()[0]->Name, "kept");

    engine::Resources::SetRoots({std::string(LQ_TEST_DATA_DIR) + "/fixtures/gamedata/none"});
    data().BindData(nullptr);
    EXPECT_TRUE(Logged("is missing"));
    EXPECT_EQ(data().PaperMasks().size(), 1u);
}

TEST_F(GameDataTest, DefaultsKindsAndPlainColourGroup) {
    data().BindData(std::string(R"({
        "BaseMapTypes": [
            {"Name": "PT", "Maps": [{"Name": "upper"}]},
            {"Name": "pt", "Maps": [{"Name": "first"}, {"Name": "second", "State": "ad"}]},
            {"Name": "pt", "Maps": [{"Name": "later"}]}],
        "PtMaps": [{"Name": "ignored"}],
        "PatternTypes": [{"Name": "p"}],
        "Graffitis": [{"Name": "g"}],
        "SkinColors": [{"Name": "s", "ResType": 4}],
        "ColorNameDictionary": {"first": "#112233"},
        "SvgColorRecom": {"flower": ["first", "second"]}})"));
    ASSERT_TRUE(data().HasPtMaps());
    ASSERT_EQ(data().PtMaps().size(), 2u);
    EXPECT_EQ(data().PtMaps()[0]->Name, "first");
    EXPECT_EQ(&data().PtMaps(), &data().BaseMapTypes()[1]->Maps);  // the same list
    const auto& group = *data().BaseMapTypes()[0];
    EXPECT_EQ(group.ResType, 18);
    EXPECT_EQ(group.PaintMode, 3);
    EXPECT_EQ(group.State, "free");
    EXPECT_EQ(group.Order, 0);
    EXPECT_EQ(data().PtMaps()[0]->ResType, 17);
    EXPECT_EQ(data().PtMaps()[1]->State, "ad");
    EXPECT_EQ(data().PatternTypes()[0]->PatternMode, 5);
    EXPECT_EQ(data().Graffitis()[0]->Width, 1.0f);
    EXPECT_EQ(data().SkinColors()[0]->ColorValue, "#FFFFFF");
    EXPECT_EQ(data().SkinColors()[0]->ResType, 4);  // an explicit kind wins
    EXPECT_EQ(data().ColorNameDictionary().at("first"), "#112233");
    EXPECT_EQ(data().SvgColorRecom().at("flower"), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(GameData::PatternColor().ColorString, "#FFFFFF");
    EXPECT_EQ(GameData::PatternColor().ResType, 15);
}

TEST_F(GameDataTest, NoPlainColourGroupLeavesPlainColoursUnsetButSafe) {
    data().BindData(std::string(R"({"BaseMapTypes": [{"Name": "Pt", "Maps": [{"Name": "x"}]}]})"));
    EXPECT_FALSE(data().HasPtMaps());
    EXPECT_TRUE(data().PtMaps().empty());
}

TEST_F(GameDataTest, FlattensGroupsAndFindsTheFirstByName) {
    data().BindData(std::string(R"({
        "StickerTypes": [
            {"Name": "cute", "Stickers": [{"Name": "heart"}, {"Name": "star", "StikerType": "x"}]},
            null,
            {"Name": "love", "Stickers": [{"Name": "heart", "Order": 7}]}],
        "DecorationTypes": [{"Name": "gem", "Decorations": [{"Name": "ruby"}]}],
        "Poses": [{"Name": "pose01", "Rings": [{"Name": "r1", "Pose": "pose09"}],
                   "Nails": [{"Name": "n1"}]}]})"));
    ASSERT_EQ(data().StickerTypes().size(), 2u);  // the null group is dropped
    auto heart = data().FindStickerData("heart");
    ASSERT_TRUE(heart);
    EXPECT_EQ(heart->StikerType, "cute");
    EXPECT_EQ(heart->Order, 0);
    EXPECT_EQ(heart.get(), data().StickerTypes()[0]->Stickers[0].get());  // shared with its group
    EXPECT_EQ(data().FindStickerData("star")->StikerType, "cute");
    EXPECT_EQ(data().FindStickerData("Heart"), nullptr);
    EXPECT_EQ(data().FindDecorationData("ruby")->DecorationType, "gem");
    EXPECT_EQ(data().FindDecorationData("none"), nullptr);
    EXPECT_EQ(data().Poses()[0]->Rings[0]->Pose, "pose01");
    EXPECT_EQ(data().Poses()[0]->Nails[0]->Pose, "pose01");
    EXPECT_EQ(data().Poses()[0]->Nails[0]->ResType, 25);
}

TEST_F(GameDataTest, SortByOrderIsAscendingAndStable) {
    data().BindData(std::string(R"({"PaperMasks": [
        {"Name": "c", "Order": 3}, {"Name": "a1", "Order": 1}, {"Name": "b"},
        {"Name": "a2", "Order": 1}, {"Name": "neg", "Order": -2}]})"));
    auto sorted = GameData::SortByOrder(data().PaperMasks());
    std::vector<std::string> names;
    for (const auto& m : sorted) names.push_back(m->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"neg", "b", "a1", "a2", "c"}));
    EXPECT_EQ(data().PaperMasks()[0]->Name, "c");  // the catalogue keeps document order
}

TEST_F(GameDataTest, AvailabilityFollowsStateAndUnlockKey) {
    engine::Application::SetPersistentDataPath(::testing::TempDir() + "gamedata_state");
    engine::PlayerPrefs::DeleteAll();
    GameData::Sticker s;
    s.Name = "heart";
    struct Case {
        const char* state;
        bool unlocked;
        GameData::ResState expected;
    };
    for (Case c :
         {Case{"free", false, GameData::ResState::Free},
          Case{"Free", false, GameData::ResState::Free},
          Case{"vip", false, GameData::ResState::Free}, Case{"ad", false, GameData::ResState::Ad},
          Case{"ad", true, GameData::ResState::Free}}) {
        s.State = c.state;
        engine::PlayerPrefs::SetInt("10heart", c.unlocked ? 1 : 0);
        EXPECT_EQ(UserData::Instance().CheckState(s), c.expected) << c.state << c.unlocked;
    }
    EXPECT_EQ(GameData::Sticker().State, "free");
    UserData::Instance().UnlockRes(s);  // stores nothing
    engine::PlayerPrefs::DeleteAll();
    EXPECT_EQ(UserData::Instance().CheckState(s), GameData::ResState::Ad);
    engine::Application::ResetForTests();
}

TEST_F(GameDataTest, GuidedDesignsParseAndMissingOnesAreNull) {
    auto rainbow = GameData::LoadProductData("RAINBOW1");
    ASSERT_TRUE(rainbow);
    EXPECT_EQ(rainbow->Name, "RAINBOW1");
    EXPECT_EQ(rainbow->ResType, 0);
    EXPECT_GE(rainbow->NailPlateShapeName, 1);
    EXPECT_LE(rainbow->NailPlateShapeName, 5);
    EXPECT_EQ(rainbow->BaseMapType, "sponge");
    EXPECT_EQ(rainbow->SpongeColors.size(), 3u);
    EXPECT_FALSE(rainbow->ProductStickers.empty());
    EXPECT_TRUE(GameData::LoadProductData("HEART1"));

    EXPECT_EQ(GameData::LoadProductData("NOSUCH"), nullptr);
    GameData::ProductData p;
    EXPECT_FALSE(GameData::ParseProductData(R"({"NailPlateShapeName": "two"})", p));
    ASSERT_TRUE(GameData::ParseProductData(
        R"({"ProductStickers": [{"StickerName": "star", "PositionX": 0.5, "Angle": 30}]})", p));
    EXPECT_EQ(p.ProductStickers[0].StickerName, "star");
    EXPECT_FLOAT_EQ(p.ProductStickers[0].PositionX, 0.5f);
    EXPECT_FLOAT_EQ(p.ProductStickers[0].Angle, 30.0f);
    EXPECT_EQ(p.State, "free");
}

TEST(GameDataPaths, NailPointsTemplatePath) {
    EXPECT_EQ(GameData::NailPointsPath(3), "Prefab/Object/NailsPoint/3.prefab");
}

}  // namespace
