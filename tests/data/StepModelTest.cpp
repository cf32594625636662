/*
 * Checks the step data of a nail level: what NailModel::Refresh derives from its inputs, how
 * BigStepModel turns JSON into big steps with sub-steps, and which components the type registry
 * knows. Inline JSON covers parsing and its failures, while the step list under the content folder
 * is loaded through Resources and held to the rules the enums imply.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/BigStepModel.h"
#include "game/data/GameDataTypes.h"
#include "game/data/NailModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Resources.h"

namespace {

TEST(StepModelTest, RefreshSetsStepBitsFromKeywords) {
    struct Case {
        const char* steps;
        int before;
        int expected;
    };
    // Refresh adds one bit per keyword found in Steps, whatever separates the words, and sets bit
    // 2 even for an empty string. So "sticker sponge fix" gives 1 + 8 + 128 for the words plus 2,
    // which is 139. The last case starts with 1 + 1024 and ends with 1 + 2 + 1024, since Refresh
    // adds to StepCount and does not rebuild it.
    for (Case c :
         {Case{"fix,sponge,sticker", 0, 1 + 2 + 8 + 128}, Case{"sticker sponge fix", 0, 139},
          Case{"", 0, 2}, Case{"Fix SPONGE", 0, 2},  // case-sensitive
          Case{"solid|baseMap|point|thumbnail|paper|lightOil", 0, 2 + 4 + 16 + 32 + 64 + 256 + 512},
          Case{"", 1 + 1024, 1 + 2 + 1024}}) {  // bits already set stay
        NailModel m;
        m.Steps = c.steps;
        m.StepCount = c.before;
        m.Refresh();
        EXPECT_EQ(m.StepCount, c.expected) << c.steps;
    }
}

TEST(StepModelTest, RefreshDerivesPlateName) {
    // Plate numbers 1 to 5 map to a three-digit name; 0, 6 and -1 fall outside that range and get
    // the first plate's name.
    for (auto [num, name] : std::vector<std::pair<int, std::string>>{{1, "jiapian001"},
                                                                     {3, "jiapian003"},
                                                                     {5, "jiapian005"},
                                                                     {0, "jiapian001"},
                                                                     {6, "jiapian001"},
                                                                     {-1, "jiapian001"}}) {
        NailModel m;
        m.NailPlateNum = num;
        m.Refresh();
        EXPECT_EQ(m.NailPlateName, name) << num;
    }
    EXPECT_EQ(PaperModel().Description, "PaperModel");
    EXPECT_EQ(LightOilModel().Description, "LightOilModel");
}

TEST(StepModelTest, ParsesStepListAndOffersEntries) {
    // The first sub-step has both a listCount and a list, to show that a positive count wins: 12
    // yields the two-digit entries "01" to "12" and "x" is ignored. The second has a count of 0,
    // so its list is offered as written.
    auto steps = BigStepModel::ParseList(R"([
        {"stepType": 3, "subSteps": [
            {"stepType": 3, "subStepType": 3, "subStepName": "bling", "listCount": 12,
             "list": ["x"]},
            {"stepType": 3, "subStepType": 4, "subStepName": "sponge", "listCount": 0,
             "list": ["a", "b", "c"]}]},
        {"stepType": 1}])");
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->size(), 2u);
    const auto& big = (*steps)[0];
    EXPECT_EQ(big.stepType, BigStepModel::FreeModeStepEnum::FreeModeDrawBaseColor);
    ASSERT_EQ(big.subSteps.size(), 2u);
    EXPECT_EQ(big.subSteps[0].subStepType, SubStepModel::SubStepEnum::FreeModeBaseMap);
    auto numbered = big.subSteps[0].Entries();
    ASSERT_EQ(numbered.size(), 12u);
    EXPECT_EQ(numbered.front(), "01");
    EXPECT_EQ(numbered.back(), "12");
    EXPECT_EQ(big.subSteps[1].Entries(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE((*steps)[1].subSteps.empty());

    // One wrong type at any of the tried depths rejects the whole list: cut-off text, an object at
    // the top, a word for a number, a number for an array, and a string as a nested list.
    for (const char* bad : {"{", "{}", R"([{"stepType": "three"}])", R"([{"subSteps": 4}])",
                            R"([{"subSteps": [{"list": "a"}]}])"})
        EXPECT_FALSE(BigStepModel::ParseList(bad)) << bad;
}

TEST(StepModelTest, ShippedStepListCoversEveryBigStep) {
    engine::Resources::ResetForTests();
    engine::Resources::SetRoots({LQ_CONTENT_DIR});
    auto steps = BigStepModel::LoadFreeModeSteps();
    // The roots are reset before the first assertion, because a failed ASSERT leaves the test at
    // once and would otherwise keep them set for later tests.
    engine::Resources::ResetForTests();
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->size(), 5u);
    for (size_t i = 0; i < steps->size(); ++i) {
        const auto& big = (*steps)[i];
        // Big steps must stand in enum order without gaps: index 0 holds step type 1 and index 4
        // holds type 5.
        EXPECT_EQ(static_cast<int>(big.stepType), static_cast<int>(i) + 1);
        EXPECT_FALSE(big.subSteps.empty());
        for (const auto& s : big.subSteps) {
            EXPECT_EQ(s.stepType, big.stepType);
            // Fixing the nail offers nothing to pick; every other sub-step does.
            if (s.subStepType != SubStepModel::SubStepEnum::FreeModeFixNail) {
                EXPECT_FALSE(s.Entries().empty()) << s.subStepName;
            }
        }
    }
}

TEST(StepModelTest, LevelDataComponentsAreRegistered) {
    RegisterGameDataTypes();
    RegisterGameDataTypes();  // idempotent
    for (const char* name : {"NailModel", "NailComponentModel", "LayerModel", "PaperModel",
                             "SpongeModel", "GameNailList", "MetaModel"})
        EXPECT_NE(engine::TypeRegistry::Find(name), nullptr) << name;
    auto made = engine::TypeRegistry::CreateAs<PaperModel>("PaperModel");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Description, "PaperModel");
}

}  // namespace
