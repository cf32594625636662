#pragma once

namespace engine {

// Registers the colliders and Rigidbody with the TypeRegistry (templates create them by name:
// "SphereCollider", "BoxCollider", "CapsuleCollider", "MeshCollider", "Rigidbody") and adds the
// "Physics" fixed-step frame stage that moves the rigid bodies. The host calls it once at
// start-up; calling again is harmless.
void RegisterPhysicsTypes();

}  // namespace engine
