/*
 * Fills a pose drawing with the player's finished fingers and optional nail and ring drawings.
 * Load takes five pictures from the free-design game and sends each to the same slot number in one
 * or both finger sets. Missing parts are skipped, so a template may leave out what it does not
 * draw.
 */
#include "game/play/screens/PoseItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/play/gameplay/GameContoller.h"

using namespace engine;

namespace {

void Fill(Transform* set, int index, std::shared_ptr<Texture2D> picture) {
    if (!set) return;
    // With five children the valid indices are 0 to 4; a template with fewer logs an error for
    // each finger it lacks.
    if (index < 0 || index >= set->childCount()) {
        Log::Get("PoseItem").error("the pose has no finger slot {}", index);
        return;
    }
    Image* image = set->GetChild(index)->gameObject()->GetComponentInChildren<Image>(true);
    if (!image) return;
    // A finger without a picture hides its image, so the template's own placeholder or an earlier
    // picture does not show.
    if (!picture) {
        image->gameObject()->SetActive(false);
        return;
    }
    // The rect covers the whole picture, so one of 200 by 100 gives {0, 0, 200, 100}, with the
    // pivot at its centre.
    image->SetSprite(Sprite::Create(picture,
                                    Rect{0, 0, float(picture->width()), float(picture->height())},
                                    Vector2{0.5f, 0.5f}));
    image->gameObject()->SetActive(true);
}

void ShowPart(Image* image, std::shared_ptr<Sprite> sprite) {
    if (!image) return;
    image->SetSprite(std::move(sprite));
    image->gameObject()->SetActive(true);
}

}  // namespace

void PoseItem::Load() {
    for (int i = 0; i < 5; ++i) {
        std::shared_ptr<Texture2D> picture = GameContoller::freeModeGame().GetPosTex(i);
        UpdateFingers(i, picture);
        if (Fingers2) UpdateFingers2(i, picture);
    }
}

void PoseItem::UpdateFingers(int index, std::shared_ptr<Texture2D> picture) {
    Fill(Fingers.Get(), index, std::move(picture));
}

void PoseItem::UpdateFingers2(int index, std::shared_ptr<Texture2D> picture) {
    Fill(Fingers2.Get(), index, std::move(picture));
}

void PoseItem::ShowRings(const GameData::Ring* item) {
    // The drawing is looked up by both pose and name, because it belongs to one particular hand
    // pose.
    if (item && ring) ShowPart(ring.Get(), GameData::GetPoseRing(item->Pose, item->Name));
}

void PoseItem::ShowNail(const GameData::Nail* item) {
    if (item && nail) ShowPart(nail.Get(), GameData::GetPoseNail(item->Pose, item->Name));
}
