/*
 * Connects audio to the frame loop, the asset loader and the type registry. Properties go through
 * the public setters, so a value written by the registry has the same effects as a direct call:
 * volume is clamped, and a different clip stops the main voice.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FrameStages.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Resources.h"

namespace engine {

// The frame stage looks up the current device on each run, so a device installed later is used
// without registering again.
void RegisterAudioTypes() {
    // At the start of a frame: sounds have played for the time since the last one.
    FrameStages::AddOrReplace(FramePhase::BeginFrame, "Audio",
                              [] { AudioDevice::Current().Update(Time::unscaledDeltaTime()); });
    // A file that FromWav rejects reaches Resources as null, already logged with its origin.
    Resources::RegisterLoader<AudioClip>("AudioClip", {".wav"}, [](const AssetSource& s) {
        return AudioClip::FromWav(s.data, s.name, s.origin);
    });
    TypeRegistry::Register<AudioSource>("AudioSource")
        .Base<Behaviour>()
        .Property<std::shared_ptr<AudioClip>>(
            "clip", [](const AudioSource& a) { return a.clip(); },
            [](AudioSource& a, const std::shared_ptr<AudioClip>& c) { a.SetClip(c); })
        .Property<float>(
            "volume", [](const AudioSource& a) { return a.volume(); },
            [](AudioSource& a, const float& v) { a.SetVolume(v); })
        .Property<bool>(
            "loop", [](const AudioSource& a) { return a.loop(); },
            [](AudioSource& a, const bool& v) { a.SetLoop(v); })
        .Property<bool>(
            "mute", [](const AudioSource& a) { return a.mute(); },
            [](AudioSource& a, const bool& v) { a.SetMute(v); });
    // Has no properties of its own, because volume and pause are static and live in the mixer.
    TypeRegistry::Register<AudioListener>("AudioListener").Base<Behaviour>();
}

}  // namespace engine
