#pragma once

namespace engine {

// Registers the AudioClip loader with Resources (".wav"; a path the game writes as ".mp3" finds
// the ".wav" file through Resources' extension fallback) and AudioSource / AudioListener with the
// TypeRegistry, and adds the "Audio" frame stage that lets the current device advance by each
// frame's real time. The host calls it once at start-up; calling again is harmless.
void RegisterAudioTypes();

}  // namespace engine
