#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The game's few sounds: background music with cross-fades, one-shot effects (camera shutter,
// nail clipper) and the nail file's polishing loop. Effects and the loop play only while the
// remote switch "IsPlaySound" is on (off unless the remote configuration turns it on); music is
// not gated. The component sits on the "Sound" template with its three players and clips; it
// publishes itself in `Instance` when it wakes, and callers reach it only there.
class SoundMgr : public engine::Behaviour {
public:
    // The component that woke last. A weak reference: it reads null once that component is
    // destroyed, where a plain pointer would dangle.
    static inline engine::Ref<SoundMgr> Instance;

    engine::Ref<engine::AudioSource> BGMPlayer;
    std::vector<std::shared_ptr<engine::AudioClip>> BGMs;
    engine::Ref<engine::AudioSource> SoundPlayer;
    engine::Ref<engine::AudioSource> LoopSoundPlayer;
    std::shared_ptr<engine::AudioClip> takePicClip;
    std::shared_ptr<engine::AudioClip> cutNailClip;
    std::shared_ptr<engine::AudioClip> polishingClip;

    // Starts music 0 when the music player has none, then fades it to `v` over 0.3 s.
    void ChangeBGMVolume(float v);
    // Fades the music out over 0.3 s (cutting short a fade still running), then starts music
    // `id` and fades it in to `volume`. Only the last of overlapping calls starts its music.
    void onChangeBGM(int id, float volume);

    // Plays the clip once over whatever effect still plays, while the switch is on.
    void playClip(const std::shared_ptr<engine::AudioClip>& clip);
    void StartTakePicSound();
    void StartCutNailSound();
    // Restarts the polishing loop from its beginning, while the switch is on.
    void StartPolishingSound();
    // Pauses the polishing loop. It does so whatever the switch says now, so a loop started
    // while the switch was on never keeps playing after the file is lifted.
    void StopPolishingSound();
    // Kept silent on purpose: the dialogs (through FoundationUiSettings, installed when the
    // manager wakes) and the coin counter call them.
    virtual void PlayNormalButtom() {}
    virtual void PlayAddCoin() {}

    // Registers the component and its fields for templates (once, at start-up).
    static void RegisterType();

protected:
    void Awake() override;

private:
    static bool IsPlaySound();
    void FadeBgm(float to, std::function<void()> then = nullptr);
};
