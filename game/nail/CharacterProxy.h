#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"

// The lobby customer's animations: walking in, waiting and now and then holding out a hand, and
// a smile or a clap when the design is finished. The lobby moves the character and calls these;
// each call first stops the pending follow-up, so at most one timed follow-up is pending.
class CharacterProxy : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> Animator;
    float minShowHandOffset = 6.0f;
    float maxShowHandOffset = 8.0f;
    float firstShowHandDelay = 2.0f;
    bool isFirstIdle = true;

    static constexpr float kShowHandTime = 7.0f;
    static constexpr float kSmileTime = 5.5f;
    static constexpr float kClapTime = 2.5f;

    void Walk();
    void Idle();
    void ShowHand();
    void Smile(std::function<void()> onfinish);
    void ClapHand(std::function<void()> onfinish);
    void ChoosePlay(std::function<void()> onPlayFinish);
    // Waits `t` seconds of game time, then calls `onfinish` when there is one.
    engine::Routine delayPlay(float t, std::function<void()> onfinish);

private:
    void SetBool(const char* name, bool value);
    void SetTrigger(const char* name);
};
