/*
 * Fades an AudioSource's volume and kills the fade through its source.
 */
#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/tween/AudioTweens.h"

namespace engine::test {
namespace {

using AudioTweensTest = TweenFixture;

TEST_F(AudioTweensTest, VolumeFadeAndKillBySource) {
    GameObject* go = GameObject::Create("Music");
    AudioSource* source = go->AddComponent<AudioSource>();
    source->SetVolume(1);
    Tw::DOFade(source, 0, 0.5f).SetEase(Ease::Linear);
    // 15 frames are 0.25 s, half the fade, so linear volume is 0.5. After the kill it must stay
    // there.
    Frames(15);
    EXPECT_NEAR(source->volume(), 0.5f, 1e-3f);
    EXPECT_EQ(Tw::DOKill(source), 1);
    Frames(15);
    EXPECT_NEAR(source->volume(), 0.5f, 1e-3f);
    Lifecycle::DestroyAll();
}

}  // namespace
}  // namespace engine::test
