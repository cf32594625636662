#pragma once

#include "game/data/GameData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PoseMaskItem;

// The pose preview of the free-design screen: rebuilds the posed-hand picture at every pose
// choice (popping it in the first time) and changes its background, nail and ring.
class PoserWidget : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> PoseMaskItemPrefab;  // picture template (an inactive child)
    engine::Ref<PoseMaskItem> poseMaskItem;
    float t = 0.316f;
    bool isFirstTime = true;

    void Load();
    void UnLoad();
    void ChangePose(const std::shared_ptr<GameData::BaseRes>& item);
    void ChangeBackground(const std::shared_ptr<GameData::BaseRes>& item);
    void ChangeRing(const std::shared_ptr<GameData::BaseRes>& item);
    void ChangeNail(const std::shared_ptr<GameData::BaseRes>& item);
};
