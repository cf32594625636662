#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tw.h"

namespace engine {

namespace Tw {

// The source's volume, keyed by the source and dying with it.
inline Tween DOFade(AudioSource* source, float toVolume, float duration) {
    return Property<AudioSource, float>(
        source, [](AudioSource& s) { return s.volume(); },
        [](AudioSource& s, const float& v) { s.SetVolume(v); }, toVolume, duration);
}

}  // namespace Tw

}  // namespace engine
