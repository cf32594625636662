/*
 * Connects the physics code to two engine-wide tables: the frame stages and the type registry. The
 * registered stage runs the simulation in the fixed-step phase, while the registry entries let
 * collider and body values be read and written by name. Values that need checking or follow-up
 * work go through getter and setter pairs, and plain data is exposed by member pointer. The four
 * concrete colliders name Collider as their base, so the shared switches are described once.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/FrameStages.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"

namespace engine {

void RegisterPhysicsTypes() {
    // The stage is keyed by its name, so a repeated call replaces it instead of stepping every
    // body twice. The step length is read inside the lambda, on each run, not captured here.
    FrameStages::AddOrReplace(FramePhase::FixedStep, "Physics",
                              [] { Physics::Simulate(Time::fixedDeltaTime()); });
    TypeRegistry::Register<Collider>("Collider")
        .Property<bool>(
            "enabled", [](const Collider& c) { return c.enabled(); },
            [](Collider& c, const bool& v) { c.SetEnabled(v); })
        .Property<bool>(
            "isTrigger", [](const Collider& c) { return c.isTrigger(); },
            [](Collider& c, const bool& v) { c.SetIsTrigger(v); });
    // Direct member access is enough: the sphere derives its world centre and radius from these
    // fields on each query, so there is nothing cached to refresh.
    TypeRegistry::Register<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
    TypeRegistry::Register<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
    TypeRegistry::Register<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    TypeRegistry::Register<MeshCollider>("MeshCollider")
        .Base<Collider>()
        .Property<std::shared_ptr<Mesh>>(
            "sharedMesh", [](const MeshCollider& c) { return c.sharedMesh(); },
            [](MeshCollider& c, const std::shared_ptr<Mesh>& m) { c.SetSharedMesh(m); })
        .Property<bool>(
            "convex", [](const MeshCollider& c) { return c.convex(); },
            [](MeshCollider& c, const bool& v) { c.SetConvex(v); });
    // Mass goes through SetMass, so a stored 0 becomes 1e-7 before anything divides by it. The
    // fields below are written as given.
    TypeRegistry::Register<Rigidbody>("Rigidbody")
        .Property<float>(
            "mass", [](const Rigidbody& r) { return r.mass(); },
            [](Rigidbody& r, const float& m) { r.SetMass(m); })
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("velocity", &Rigidbody::velocity)
        .Field("angularVelocity", &Rigidbody::angularVelocity);
}

}  // namespace engine
