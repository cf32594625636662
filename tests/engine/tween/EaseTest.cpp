/*
 * Checks the easing functions as plain maths, with no tween or frame loop involved. Every ease is
 * tested at its two ends, a selection at points with known values, and the overshooting ones
 * outside the 0 to 1 range. The last test covers EaseSpec, which can take its shape from a curve
 * instead.
 */
#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

// The end point test loops over this list, so an ease missing here is not checked there.
constexpr Ease kAll[] = {
    Ease::Unset,      Ease::Linear,      Ease::InSine,     Ease::OutSine,      Ease::InOutSine,
    Ease::InQuad,     Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,
    Ease::InOutCubic, Ease::InQuart,     Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,
    Ease::OutQuint,   Ease::InOutQuint,  Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo,
    Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,
    Ease::InOutBack,  Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,
    Ease::OutBounce,  Ease::InOutBounce,
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(Easing::Evaluate(e, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(e, 1.0f), 1.0f, 1e-5f);
    }
}

// The values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and InExpo at
// 0.5 is 2 to the power -5 = 0.03125.
TEST(EaseTest, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.5f, 0.5f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutSine, 0.5f, 0.70710677f},
        {Ease::InCirc, 1.0f, 1.0f},     {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f}, {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::Unset, 0.5f, 0.75f},  // the default ease is OutQuad
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, BackAndElasticOvershoot) {
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(EaseTest, CurveIsStretchedToItsLastKey) {
    EaseSpec spec;
    // The keys span times 0 to 2, so progress 0.5 reads the curve at time 1 and gives 0.5.
    // Unstretched it would give 0.25.
    spec.curve = std::make_shared<AnimationCurve>(AnimationCurve::Linear(0, 0, 2, 1));
    EXPECT_NEAR(spec.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(spec.Evaluate(1.0f), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
