#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

class FingerNailData;
namespace engine {
class Mesh;
class Transform;
}  // namespace engine

// The display nail of a finished finger: when the player comes back to a partly or wholly done
// hand, each saved finger is shown by one of these, carrying the finger's composited nail image
// (written by the finger save as "Fingers/<finger>.png" in the data folder) on the mesh of the
// finger's nail plate.
class NailDataProxy : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> BaseMap;
    int32_t size = 1024;

    // Puts this object under `parent`, gives the surface `mesh` and shows the record's image.
    // An image that cannot be read is logged and the surface keeps its own texture.
    void Load(const FingerNailData& data, engine::Transform* parent,
              std::shared_ptr<engine::Mesh> mesh);

private:
    void LoadImage(const FingerNailData& data);
};
