#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Texture2D;
}  // namespace engine

// The capture rig of a finished finger (placed under the main camera): its child camera renders
// the one finger left active into a transparent 512 x 1024 picture for the pose pictures.
class ScreenShotProxy : public engine::Behaviour {
public:
    static inline engine::Ref<ScreenShotProxy> Instance;
    bool isPespective = true;

    virtual std::shared_ptr<engine::Texture2D> GetDecorationTex(int currentFingerNumber);
    static std::shared_ptr<engine::Texture2D> takeTransparentScreenshot(engine::Camera* cam,
                                                                        int width, int height);

protected:
    void Awake() override { Instance = engine::Ref<ScreenShotProxy>(this); }
    void OnDestroy() override {
        if (Instance.Get() == this) Instance = {};
    }
};
