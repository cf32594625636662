#pragma once

namespace engine {

// Start-up of the engine layers, called once by every host before the first frame: registers
// the core's types, makes Resources (which loads ".prefab" templates) the core's asset resolver
// and marks the calling thread as the main thread. Idempotent. Later layers add their own
// Register...Types() call here.
void SetUpEngine();

}  // namespace engine
