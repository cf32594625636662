/*
 * Tweens a material's main colour, named floats and named colours, and checks that tweens end with
 * their material.
 */
#include "TweenFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/tween/MaterialTweens.h"

namespace engine::test {
namespace {

using MaterialTweensTest = TweenFixture;

TEST_F(MaterialTweensTest, FadeColourAndFloat) {
    auto m = std::make_shared<Material>(nullptr);
    m->SetColor(Color{1, 0, 0, 0});
    Tw::DOFade(m.get(), 1, 0.25f);
    Tw::DOFloat(m.get(), 1, "_Alpha", 0.25f);
    Tw::DOColor(m.get(), Color::blue, "_EmissionColor", 0.25f);
    // 15 frames are exactly 0.25 s, so all three tweens land on their end values.
    Frames(15);
    EXPECT_EQ(m->color(), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(m->GetFloat("_Alpha"), 1.0f);
    EXPECT_EQ(m->GetColor("_EmissionColor"), Color::blue);
}

TEST_F(MaterialTweensTest, AFreedMaterialEndsItsTweens) {
    auto m = std::make_shared<Material>(nullptr);
    Tween t = Tw::DOFade(m.get(), 0, 1);
    Frames(5);
    // The tween was given a raw pointer, so it does not keep the material alive; later frames must
    // notice the loss.
    m.reset();
    Frames(5);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace engine::test
