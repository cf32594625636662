/*
 * Keeps a list of live particles and advances it in time steps. Play resets the cycle clock;
 * Update calls Simulate, which first ages, moves and removes particles, then emits new ones from
 * the bursts and the rate, all through EmitOne. After a Stop without clearing, Simulate still
 * moves what is left.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

namespace engine {

void ParticleSystem::Start() {
    if (playOnAwake && !playing_) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Play() {
    // Resuming keeps the clock and the carry, so the start bursts do not fire again.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_ && !finished_) return;
    playing_ = true;
    finished_ = false;
    time_ = 0;
    emitCarry_ = 0;
    // Bursts at the very start go out at once.
    for (const Burst& b : bursts)
        if (b.time <= 0)
            for (int i = 0; i < b.count; ++i) EmitOne();
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    paused_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Pause() {
    if (playing_ || !particles_.empty()) paused_ = true;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if (int(particles_.size()) >= maxParticles || !transform()) return;
    Particle p;
    // A direction within the cone around forward, from a point on the emission disc.
    float spread = Mathf::Deg2Rad * Random::Range(0.0f, std::clamp(shapeAngle, 0.0f, 90.0f));
    // One turn sets both the direction and the point on the disc, so particles lean outwards from
    // its centre.
    float turn = Random::Range(0.0f, 2 * Mathf::PI);
    Vector3 dir{std::sin(spread) * std::cos(turn), std::sin(spread) * std::sin(turn),
                std::cos(spread)};
    float r = shapeRadius * std::sqrt(Random::value());
    Vector3 origin{r * std::cos(turn), r * std::sin(turn), 0};
    p.position = origin;
    p.velocity = dir * startSpeed;
    if (worldSpace) {
        p.position = transform()->TransformPoint(origin);
        p.velocity = transform()->TransformDirection(p.velocity);
    }
    p.lifetime = std::max(startLifetime, 1e-4f);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    // Written as !(dt > 0) so that NaN is turned away too.
    if (paused_ || !(dt > 0)) return;
    // Age and move what is alive.
    Vector3 gravity = Vector3{0, -9.81f, 0} * gravityModifier;
    // Velocities are in the object's space here, so world gravity is turned into it.
    if (!worldSpace && transform()) gravity = transform()->InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_ || finished_) return;

    float cycle = std::max(duration, 1e-3f);
    float before = time_;
    float after = time_ + dt;
    // Bursts whose time falls in (before, after], repeating with the cycle when looping.
    for (const Burst& b : bursts) {
        if (b.time <= 0) continue;
        // With cycle 5, a step from 4.9 to 5.1 skips a burst's 0.05 but fires its repeat at 5.05.
        for (float at = b.time; at <= after; at += cycle) {
            if (at > before) Emit(b.count);
            if (!loop) break;
        }
    }
    // A one-shot cycle counts only the time inside it: duration 5, before 4.9 and dt 0.3 give 0.1.
    float span = loop ? dt : std::max(0.0f, std::min(after, cycle) - before);
    emitCarry_ += rateOverTime * span;
    // At 10 per second and dt 0.016 the carry grows by 0.16; the seventh step reaches 1.12, emits
    // one and keeps 0.12.
    int n = int(emitCarry_);
    emitCarry_ -= float(n);
    Emit(n);
    if (loop) {
        time_ = std::fmod(after, cycle);
        // Bursts at the start of a new cycle.
        if (after >= cycle)
            for (const Burst& b : bursts)
                if (b.time <= 0) Emit(b.count);
    } else {
        time_ = std::min(after, cycle);
        if (after >= cycle) {
            finished_ = true;
            playing_ = false;
        }
    }
}

}  // namespace engine
