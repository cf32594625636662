#pragma once

namespace engine {

// Registers the AudioClip loader with Resources (".wav"; also ".mp3" paths whose bytes are WAV,
// since the game names its sounds that way) and AudioSource / AudioListener with the
// TypeRegistry, and adds the "Audio" frame stage that lets the current device advance by each
// frame's real time. The host calls it once at start-up; calling again is harmless.
void RegisterAudioTypes();

}  // namespace engine
