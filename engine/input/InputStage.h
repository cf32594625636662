#pragma once

#include <memory>

namespace engine {

class TouchScript;

// The input step of the frame, first after the clock and before the UI events and the
// behaviours' Update: feeds what a playing script holds for this frame, applies what the host
// fed (Input::Update), then runs the gestures (Gestures::Update).
class InputStage {
public:
    // Adds the step to the frame's Input phase (FrameStages, named "Input"). Idempotent; the
    // engine set-up calls it.
    static void Install();

    // Plays a script on the frames to come: its frame 1 is the next frame run, counted by
    // Time::frameCount(). Replaces a script already playing.
    static void Play(std::shared_ptr<const TouchScript> script);
    static void StopScript();
    // A script is playing and has steps left.
    static bool IsPlaying();

    // The step itself. Without arguments it plays the installed script (if any); tests may pass
    // a script and its frame number instead.
    static void Run();
    static void Run(const TouchScript* script, int frame);
};

}  // namespace engine
