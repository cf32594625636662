#pragma once

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/Tw.h"

namespace engine::test {

// A current tween manager stepped in fixed 1/60 s frames, with the log captured.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    TweenFixture() { TweenManager::SetCurrent(&manager); }
    ~TweenFixture() override { TweenManager::SetCurrent(nullptr); }

    void Frames(int n, float scale = 1.0f) {
        for (int i = 0; i < n; ++i) manager.Update(kFrame * scale, kFrame);
    }

    // A float tween on `value` through a getter and setter.
    Tween FloatTo(float& value, float end, float duration) {
        return Tw::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end,
                             duration);
    }

    LogCapture log;
    TweenManager manager;
};

}  // namespace engine::test
