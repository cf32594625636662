/*
 * Assembles the flat picture of the posed hand from catalogue items. The pose is instantiated
 * first and kept in `pose`; nail and ring changes then go through its PoseItem, and do nothing
 * while there is none.
 */
#include "game/play/screens/PoseMaskItem.h"

#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/screens/PoseItem.h"

using namespace engine;

PoseItem* PoseMaskItem::poseItem() const {
    GameObject* p = pose.Get();
    return p ? p->GetComponent<PoseItem>() : nullptr;
}

void PoseMaskItem::LoadPoseItem(const GameData::BaseRes* item) {
    if (!item) return;
    std::shared_ptr<Template> tpl = GameData::GetPose(item->Name);
    if (!tpl) return;
    // Without a clipping frame the pose is placed directly under this object.
    GameObject* go = Instantiate(tpl, Mask.Get() ? Mask.Get() : transform());
    pose = Ref<GameObject>(go);
    if (PoseItem* p = poseItem()) p->Load();
}

void PoseMaskItem::ChangeBackground(const GameData::BaseRes* item) {
    if (!item || !bg) return;
    bg->SetSprite(GameData::GetPoseBackground(item->Name));
}

void PoseMaskItem::ChangeRing(const GameData::Ring* item) {
    if (PoseItem* p = item ? poseItem() : nullptr) p->ShowRings(item);
}

void PoseMaskItem::ChangeNail(const GameData::Nail* item) {
    if (PoseItem* p = item ? poseItem() : nullptr) p->ShowNail(item);
}

void PoseMaskItem::FillFromGame() {
    const auto& game = GameContoller::freeModeGame();
    ChangeBackground(game.currentPoseBackground.get());
    // The pose must come before the nail and ring, which are drawn on the instance it creates.
    LoadPoseItem(game.currentPose.get());
    ChangeNail(game.currentNail.get());
    ChangeRing(game.currentRing.get());
}
