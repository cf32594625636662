#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// The ears of the scene. Only its global volume and pause matter: sources are not placed.
class AudioListener : public Behaviour {
public:
    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
