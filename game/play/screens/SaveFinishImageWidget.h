#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine
class PoseMaskItem;

// Renders the posed hand once, at the end of the finish screen's first frame, and stores it as the
// next gallery image "FingerFinishImages/Screenshot<N>.png" (8-bit RGB) in the persistent data
// folder; "FingerFinishCount" then names the next N.
class SaveFinishImageWidget : public engine::Behaviour {
public:
    engine::Ref<PoseMaskItem> PoseMaskItemForSave;
    engine::Ref<engine::Camera> SaveImageCamera;
    std::shared_ptr<engine::RenderTexture> cutImage4;
    std::string dicName = "FingerFinishImages";
    // Size of the camera's target when the template gives it none.
    int ImageWidth = 1024;
    int ImageHeight = 1024;

    void Load();
    engine::Routine MaskImageScreenshot(engine::Ref<engine::Camera> camera);
    // The file of gallery image `n`.
    static std::string ImagePath(int n);
};
