/*
 * Drives the animator with triggers and timed coroutines. `Idle` and `ShowHand` schedule each
 * other, so the character keeps offering a hand until `Walk`, `Smile` or `ClapHand` breaks the
 * loop. Those two reactions do not restart it; what follows is up to their callback.
 */
#include "game/nail/CharacterProxy.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"

using namespace engine;

void CharacterProxy::SetBool(const char* name, bool value) {
    if (engine::Animator* a = Animator.Get())
        a->SetBool(name, value);
    else
        Log::Get("CharacterProxy")
            .error("'{}' has no animator for \"{}\"", gameObject()->name, name);
}

void CharacterProxy::SetTrigger(const char* name) {
    if (engine::Animator* a = Animator.Get())
        a->SetTrigger(name);
    else
        Log::Get("CharacterProxy")
            .error("'{}' has no animator for \"{}\"", gameObject()->name, name);
}

void CharacterProxy::Walk() {
    // Without this, a hand scheduled by an earlier `Idle` would play in the middle of the walk.
    StopAllCoroutines();
    SetBool("walk", true);
}

void CharacterProxy::Idle() {
    StopAllCoroutines();
    SetBool("walk", false);
    float d = Random::Range(minShowHandOffset, maxShowHandOffset);
    // The first wait is the fixed 2 s by default; later ones are random between 6 and 8 s.
    if (isFirstIdle) {
        d = firstShowHandDelay;
        isFirstIdle = false;
    }
    StartCoroutine(delayPlay(d, [this] { ShowHand(); }));
}

void CharacterProxy::ShowHand() {
    StopAllCoroutines();
    SetTrigger("showHand");
    // The 7 s count from the trigger, after which `Idle` picks a new delay.
    StartCoroutine(delayPlay(kShowHandTime, [this] { Idle(); }));
}

void CharacterProxy::Smile(std::function<void()> onfinish) {
    // This also discards a callback still waiting from an earlier call, which then never runs.
    StopAllCoroutines();
    SetTrigger("smile");
    StartCoroutine(delayPlay(kSmileTime, std::move(onfinish)));
}

void CharacterProxy::ClapHand(std::function<void()> onfinish) {
    StopAllCoroutines();
    SetTrigger("clap");
    StartCoroutine(delayPlay(kClapTime, std::move(onfinish)));
}

void CharacterProxy::ChoosePlay(std::function<void()> onPlayFinish) {
    StopAllCoroutines();
    const float r = Random::value();
    // A value of exactly 0.5 smiles.
    if (r > 0.5f)
        ClapHand(std::move(onPlayFinish));
    else
        Smile(std::move(onPlayFinish));
}

Routine CharacterProxy::delayPlay(float t, std::function<void()> onfinish) {
    co_await WaitForSeconds(t);
    // The callback comes last because it may stop all coroutines, this one included.
    if (onfinish) onfinish();
}
