#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"

namespace physicstest {

// Every test starts from an empty world and default physics settings.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        engine::Lifecycle::DestroyAll();
        engine::SceneManager::Reset();
        engine::Physics::ResetSettings();
    }

    template <class C>
    static C* Make(const char* name, engine::Vector3 position, int layer = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->SetLayer(layer);
        return go->AddComponent<C>();
    }

    // A 2 x 2 quad in the z = 0 plane spanning x -1..1 and y -1..1, facing -z, UV 0..1.
    // Triangle 0 is the upper-left half, 1 the lower-right one.
    static std::shared_ptr<engine::Mesh> Quad() {
        auto m = std::make_shared<engine::Mesh>("Quad");
        m->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
        m->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        m->SetTriangles({0, 1, 2, 0, 2, 3});
        return m;
    }
};

}  // namespace physicstest
