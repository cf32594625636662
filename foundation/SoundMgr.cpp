/*
 * Plays music and effects through three audio sources. A music change is a chain: the running fade
 * is killed, the volume goes to zero, and the completion callback swaps the clip and fades in
 * again. Effects go straight to their player after asking the remote switch, which is read at each
 * start and not kept here. The players are weak references, so a method that finds its player
 * missing does nothing.
 */
#include "foundation/SoundMgr.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/AudioTweens.h"
#include "foundation/FoundationSettings.h"
#include "foundation/ui/FoundationUiSettings.h"

namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

bool SoundMgr::IsPlaySound() {
    return FoundationSettings::IsPlaySound();
}

void SoundMgr::Awake() {
    Instance = this;
    // The dialogs sit in the UI framework and reach the button sound through its hook; it asks
    // for the current manager at each press, so a destroyed one is never called.
    FoundationUiSettings::playButtonSound = [] {
        if (SoundMgr* mgr = Instance.Get()) mgr->PlayNormalButtom();
    };
}

// `then` runs only once the fade completes; without a music player it is dropped and never runs.
void SoundMgr::FadeBgm(float to, std::function<void()> then) {
    engine::AudioSource* player = BGMPlayer.Get();
    if (!player) return;
    engine::Tween fade = engine::Tw::DOFade(player, to, kFadeSeconds);
    if (then) fade.OnComplete(std::move(then));
}

void SoundMgr::ChangeBGMVolume(float v) {
    engine::AudioSource* player = BGMPlayer.Get();
    if (!player) return;
    // Only a player with no clip gets music 0, so a volume change never restarts music that
    // onChangeBGM chose.
    if (!player->clip() && !BGMs.empty() && BGMs[0]) {
        player->SetClip(BGMs[0]);
        player->Play();
    }
    FadeBgm(v);
}

void SoundMgr::onChangeBGM(int id, float volume) {
    engine::Debug::Log("Change BGM:" + std::to_string(id));
    engine::AudioSource* player = BGMPlayer.Get();
    if (!player) return;
    engine::Tw::DOKill(player, false);  // a fade-out still running never starts its music
    // The callback may run after the manager is gone, so it holds a weak reference and looks up
    // manager and player afresh.
    engine::Ref<SoundMgr> self = this;
    FadeBgm(0.0f, [self, id, volume] {
        SoundMgr* mgr = self.Get();
        engine::AudioSource* player = mgr ? mgr->BGMPlayer.Get() : nullptr;
        if (!player) return;
        // The id is checked only here, after the fade-out, against the list as it stands then;
        // with 3 entries, 0 to 2 can be valid.
        if (id < 0 || static_cast<size_t>(id) >= mgr->BGMs.size() || !mgr->BGMs[id]) {
            engine::Log::Get("SoundMgr").error("no music {} (there are {})", id, mgr->BGMs.size());
            return;
        }
        player->SetClip(mgr->BGMs[static_cast<size_t>(id)]);
        player->Play();
        mgr->FadeBgm(volume);
    });
}

void SoundMgr::playClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!IsPlaySound()) return;
    if (engine::AudioSource* player = SoundPlayer.Get(); player && clip) player->PlayOneShot(clip);
}

void SoundMgr::StartTakePicSound() {
    playClip(takePicClip);
}

void SoundMgr::StartCutNailSound() {
    playClip(cutNailClip);
}

void SoundMgr::StartPolishingSound() {
    if (!IsPlaySound()) return;
    engine::AudioSource* player = LoopSoundPlayer.Get();
    if (!player || !polishingClip) return;
    player->SetClip(polishingClip);
    player->Play();
}

void SoundMgr::StopPolishingSound() {
    if (engine::AudioSource* player = LoopSoundPlayer.Get()) player->Pause();
}

void SoundMgr::RegisterType() {
    engine::TypeRegistry::Register<SoundMgr>("SoundMgr")
        .Base<engine::Behaviour>()
        .Field("BGMPlayer", &SoundMgr::BGMPlayer)
        .Field("BGMs", &SoundMgr::BGMs)
        .Field("SoundPlayer", &SoundMgr::SoundPlayer)
        .Field("LoopSoundPlayer", &SoundMgr::LoopSoundPlayer)
        .Field("takePicClip", &SoundMgr::takePicClip)
        .Field("cutNailClip", &SoundMgr::cutNailClip)
        .Field("polishingClip", &SoundMgr::polishingClip);
}
