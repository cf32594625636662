#pragma once

#include <any>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/Gesture.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

// The nail clipper: walks along its cutting points over the nail and cuts once per tap at each
// (animation, cut sound, camera shake, then the blade's slice); after the last point it hands
// over to the fixing controller. One finger at a time; a tap is the followed finger's lift,
// wherever it lands (UI included).
class NailCutterTool : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> cutterPaint;  // carries CutterSlicer
    engine::Ref<engine::GameObject> nailClipper;  // the visible model, with the animator
    float animationTime = 0.5f;
    std::vector<engine::Ref<engine::GameObject>> points;
    engine::Ref<engine::GameObject> nailController;  // carries NailController

    bool m_IsOnTouch = false;
    engine::Ref<engine::Camera> m_Camera;
    int m_FingerIndex = -1;
    engine::Ref<engine::Animator> animator1;
    int m_TapIndex = 0;
    std::vector<bool> stepStartList;
    float cameraShakeDelayTime = 0.41f;
    float cutAnimTime = 1.0f;

    virtual void Load(const std::vector<std::any>& args);
    virtual void Unload();
    virtual void On_TouchStart(const engine::Gesture& gesture);
    virtual void On_TouchUp(const engine::Gesture& gesture);

    void InitCutterStatus();
    void TapAction();
    engine::Routine TrimNailsAction();
    engine::Routine SetCutterPaintAction();
    void CameraShake();

protected:
    void Awake() override { Load({}); }
    void OnDestroy() override { Unload(); }

private:
    // Tweens the clipper to point i; `done` runs when the rotation arrives.
    void MoveToPoint(int i, std::function<void()> done);
};
