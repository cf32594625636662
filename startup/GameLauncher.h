#pragma once

#include "engine/core/Behaviour.h"

// The launch component of the first scene: copies its flags into the launch-wide state,
// classifies the screen, applies the engine settings, starts the launch manager, raises the
// loading hand-shake ("ShowAppLoading") and then registers the launcher's analytics sinks.
class GameLauncher : public engine::Behaviour {
public:
    bool SkipCutNail = false;
    bool LoadLocalConfig = false;
    bool LoadBundle = false;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
};

// Sets the target frame rate when it starts.
class FrameRate : public engine::Behaviour {
protected:
    void Start() override;
};

// Registers the start-up components so content can place them.
void RegisterStartupTypes();
