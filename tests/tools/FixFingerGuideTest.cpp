/*
 * Opens the guide view, steps its text through a table of guide steps, then closes it and checks
 * that a second close reports false.
 */
#include "FixingTestScene.h"
#include "engine/ui/Text.h"
#include "game/tools/FixFingerGuide.h"

using namespace engine;

namespace fixing_test {
namespace {

TEST_F(FixingTest, GuideTextFollowsTheStep) {
    GameObject* view = ViewController::ShowView("FixFingerGuide", false, {});
    ASSERT_NE(view, nullptr);
    auto* guide = view->GetComponent<FixFingerGuide>();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->guideText);
    EXPECT_EQ(guide->guideText->text(), "Tap to cut");  // the template's own text
    // FileNail comes first because the template already reads "Tap to cut"; the later rows then
    // prove a real change back. The value 7 checks the fallback for an unlisted step.
    const std::pair<GuideStep, const char*> table[] = {{GuideStep::FileNail, "Hold to polish"},
                                                       {GuideStep::NailClipper, "Tap to cut"},
                                                       {GuideStep(7), "Tap to cut"}};
    for (const auto& [step, text] : table) {
        guide->UpdateFixFingerGuide(step);
        EXPECT_EQ(guide->guideText->text(), text) << int(step);
    }
    EXPECT_EQ(FixFingerGuide::FindOpen(), guide);
    EXPECT_TRUE(FixFingerGuide::CloseOpen());
    Frames(1);
    EXPECT_EQ(FixFingerGuide::FindOpen(), nullptr);
    EXPECT_FALSE(FixFingerGuide::CloseOpen());
}

}  // namespace
}  // namespace fixing_test
