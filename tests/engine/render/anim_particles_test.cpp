#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "raster_test_support.h"

using namespace engine;

namespace {

class ParticleTest : public rastertest::SceneTest {
protected:
    ParticleSystem* System(Vector3 at = Vector3::zero) {
        GameObject* go = GameObject::Create("Dust");
        go->transform()->SetPosition(at);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        return ps;
    }
};

TEST_F(ParticleTest, EmitsAtItsRateAndBurstsThenStopsAndDiesOut) {
    Random::InitState(7);
    ParticleSystem* ps = System();
    ps->rateOverTime = 10;
    ps->startLifetime = 2;
    ps->bursts = {{0, 3}, {0.5f, 5}};
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 3);  // the burst at the start
    for (int i = 0; i < 10; ++i) ps->Simulate(0.1f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 3 + 5 + 10);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isStopped());  // the living ones go on
    ps->Simulate(1.05f);
    EXPECT_EQ(ps->particleCount(), 5 + 10);  // the start burst reached its 2 s
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 5);  // so did the second burst and the first five
    ps->Simulate(1);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, NonLoopingCycleEndsAndPauseHolds) {
    ParticleSystem* ps = System();
    ps->loop = false;
    ps->duration = 1;
    ps->rateOverTime = 4;
    ps->startSpeed = 2;
    ps->shapeAngle = 0;
    ps->Play();
    ps->Simulate(0.25f);
    ASSERT_EQ(ps->particleCount(), 1);
    Vector3 before = ps->particles()[0].position;
    ps->Pause();
    ps->Simulate(1);
    EXPECT_TRUE(Vector3::ApproxEquals(ps->particles()[0].position, before, 0));
    ps->Play();  // resumes
    ps->Simulate(2);
    EXPECT_EQ(ps->particleCount(), 4);
    EXPECT_FALSE(ps->isPlaying());
    // Straight along forward at the start speed, for the 2 s it was not paused.
    EXPECT_NEAR(ps->particles()[0].position.z, 2 * 2.0f, 1e-4f);
    ps->Stop(true);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, RendererDrawsCameraFacingQuadsInTheParticleColour) {
    ParticleSystem* ps = System({2, 3, 0});
    ps->startSpeed = 0;
    ps->startSize = 4;
    ps->startColor = Color::red;
    ps->Emit(1);
    auto* r = ps->gameObject()->AddComponent<ParticleSystemRenderer>();
    r->SetSharedMaterial(rastertest::Unlit(Color::white, "Sprites/Default"));
    // Turned objects still give quads that face the camera.
    ps->transform()->SetRotation(Quaternion::Euler(0, 70, 30));
    camera->Render();
    // Centre (2, 3) is pixel (10, 11); the quad covers x 8..11, y 9..12.
    EXPECT_EQ(Pixel(8, 9), Color32(255, 0, 0, 255));
    EXPECT_EQ(Pixel(11, 12), Color32(255, 0, 0, 255));
    EXPECT_EQ(Pixel(7, 9), Color32(0, 0, 0, 255));
    EXPECT_EQ(Pixel(12, 12), Color32(0, 0, 0, 255));
    // Nothing left: nothing drawn.
    ps->Clear();
    camera->Render();
    EXPECT_EQ(Pixel(9, 10), Color32(0, 0, 0, 255));
}

}  // namespace
