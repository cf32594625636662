#include "game/play/screens/PoseMaskItem.h"

#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "game/play/screens/PoseItem.h"
#include "game/play/screens/ScreensHooks.h"

using namespace engine;

PoseItem* PoseMaskItem::poseItem() const {
    GameObject* p = pose.Get();
    return p ? p->GetComponent<PoseItem>() : nullptr;
}

void PoseMaskItem::LoadPoseItem(const GameData::BaseRes* item) {
    if (!item) return;
    std::shared_ptr<Template> tpl = GameData::GetPose(item->Name);
    if (!tpl) return;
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
    ChangeBackground(ScreensHooks::CurrentPoseBackground().get());
    LoadPoseItem(ScreensHooks::CurrentPose().get());
    ChangeNail(ScreensHooks::CurrentNail().get());
    ChangeRing(ScreensHooks::CurrentRing().get());
}
