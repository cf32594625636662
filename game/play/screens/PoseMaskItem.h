#pragma once

#include "game/data/GameData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine
class PoseItem;

// The flat picture of the posed hand: a background, and the pose template placed in a clipping
// frame with the finger pictures, nail and ring on it.
class PoseMaskItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Transform> Mask;
    engine::Ref<engine::GameObject> pose;

    void LoadPoseItem(const GameData::BaseRes* item);
    void ChangeBackground(const GameData::BaseRes* item);
    void ChangeRing(const GameData::Ring* item);
    void ChangeNail(const GameData::Nail* item);
    // The free-design game's final choices, in the order background, pose, nail, ring.
    void FillFromGame();

private:
    PoseItem* poseItem() const;
};
