/*
 * Relays a hit unchanged to the listed objects, in list order and within the caller's own call.
 */
#include "game/tools/PaintSyner.h"

using namespace engine;

void PaintSyner::HandleHitPoint(bool preview, int priority, float pressure, int seed,
                                Vector3 position, Quaternion rotation) {
    SimulateNetworkTransmission(preview, priority, pressure, seed, position, rotation);
}

void PaintSyner::SimulateNetworkTransmission(bool preview, int priority, float pressure, int seed,
                                             Vector3 position, Quaternion rotation) {
    for (const Ref<GameObject>& target : Syners) {
        GameObject* go = target.Get();
        // Entries whose object is gone are skipped, and so is this object itself: its first
        // receiver may be this very component, and the hit would then call back into itself
        // without end.
        if (!go || go == gameObject()) continue;
        // The first receiver on the object, as a single component lookup would find it.
        if (auto* receiver = go->GetComponent<IHitPoint>())
            receiver->HandleHitPoint(preview, priority, pressure, seed, position, rotation);
    }
}
