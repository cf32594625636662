/*
 * Logs, once at start, this object's position and Euler angles shifted by the difference between
 * two referenced objects; nothing in the scene is moved.
 */
#include "debug/HandZoom.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

std::string HandZoom::VectorText(engine::Vector3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

void HandZoom::Start() {
    engine::GameObject* from = jiapiansObject.Get();
    engine::GameObject* to = jiapiansObject3.Get();
    if (!from || !to) {
        engine::Debug::LogError("HandZoom needs jiapiansObject and jiapiansObject3");
        return;
    }
    // Own position plus (to - from): with own x 1, from x 2 and to x 5, the logged x is 4.
    const engine::Vector3 position =
        transform()->position() + to->transform()->position() - from->transform()->position();
    // Summed per component without wrapping, so 350 + 20 - 0 is logged as 370.
    const engine::Vector3 angles = transform()->eulerAngles() + to->transform()->eulerAngles() -
                                   from->transform()->eulerAngles();
    engine::Debug::Log("position = " + VectorText(position));
    engine::Debug::Log("eulerAngles =" + VectorText(angles));
}
