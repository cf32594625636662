#pragma once

#include <memory>

#include "game/data/GameData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Texture2D;
class Transform;
}  // namespace engine

// A pose template of the catalogue: a drawn hand whose five finger slots (children ordered by
// finger number, 0 little to 4 thumb) show the pictures of the finished fingers, with optional
// nail and ring drawings.
class PoseItem : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Fingers;
    engine::Ref<engine::Transform> Fingers2;  // optional second set of five
    engine::Ref<engine::Image> nail;
    engine::Ref<engine::Image> ring;

    void Load();
    void UpdateFingers(int index, std::shared_ptr<engine::Texture2D> picture);
    void UpdateFingers2(int index, std::shared_ptr<engine::Texture2D> picture);
    void ShowRings(const GameData::Ring* item);
    void ShowNail(const GameData::Nail* item);
};
