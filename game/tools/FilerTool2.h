#pragma once

#include <any>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/Gesture.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Camera;
class ParticleSystem;
class Transform;
}  // namespace engine

// The nail filer: files the cut nail in a fixed number of strokes. While a finger is held
// anywhere it slides along the current stroke by a fixed step per frame (animation, dust, the
// polishing loop, its paint object painting the nail inside the controller's mask); at the
// stroke's end marker it hops to the next stroke; lifting the finger freezes everything where
// it is. After the last stroke it leaves and reports the fixing step finished 0.6 s later.
class FilerTool2 : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> neckedNailsObject;
    engine::Ref<engine::GameObject> m_filerPaint;
    engine::Ref<engine::ParticleSystem> particleSys;
    engine::Ref<engine::GameObject> m_filerObject;
    std::vector<engine::Ref<engine::GameObject>> filerStartPositionList;
    std::vector<engine::Ref<engine::GameObject>> filerEndPositionList;
    std::vector<engine::Ref<engine::GameObject>> particlePositionList;
    int filerIndex = 1;
    int filerTotalStep = 5;
    std::vector<bool> moveToTargetPositionList;
    std::vector<bool> reachTargetPositionList;
    std::vector<bool> stepFinishIndexList;
    bool m_IsOnTouch = false;
    int m_FingerIndex = -1;
    engine::Ref<engine::Camera> m_Camera;
    engine::Plane m_Plane;
    engine::Tween filerTweenrer;
    engine::Sequence moveSquence;
    engine::Ref<engine::Animator> animator1;
    engine::Vector3 positionS{0, 0, 0.002f};

    bool IsOnDrag() const { return false; }
    bool IsOnTouch() const { return m_IsOnTouch; }

    virtual void Load(const std::vector<std::any>& args);
    virtual void Unload();
    virtual engine::Vector3 GetPositionAxes(engine::Vector3 point);
    virtual engine::Vector3 GetTouchToWorldPoint(const engine::Gesture& gesture);
    virtual void On_TouchStart(const engine::Gesture& gesture);
    virtual void On_TouchUp(const engine::Gesture& gesture);

    void AttachTouchHandlers();
    void DetachTouchHandlers();
    void InitFilterStartPosition();
    void DealTotalStepIndex();
    void NextStep();
    engine::Routine FinishCurrStep();
    engine::Routine FinishFixNailAction();
    bool IsInView(engine::Vector3 point) const;
    void EnableTouch() { m_Enabled = true; }
    void DisableTouch() { m_Enabled = false; }

protected:
    void Awake() override { Load({}); }
    void Update() override;
    void OnDestroy() override { Unload(); }

private:
    bool m_Enabled = true;
    engine::Vector3 m_TempAxes;
    void SetPlay(bool on);
    void PlayParticlesAt(int stroke);
    void StopParticles();
    engine::GameObject* Marker(const std::vector<engine::Ref<engine::GameObject>>& list,
                               int stroke) const;
};
