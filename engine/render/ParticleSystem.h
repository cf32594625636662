#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// Simple sprite particles: emitted from the object (over time and in bursts) along its forward
// axis within a cone, moving in a straight line under optional gravity, each living its
// lifetime. Simulated in the frame's Update with the scaled delta time. A ParticleSystemRenderer
// on the same object draws them as camera-facing quads. Particles live in the object's space
// (they move with it) unless `worldSpace` is set.
class ParticleSystem : public Behaviour {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color = Color::white;
    };
    struct Burst {
        float time = 0;
        int count = 0;
    };

    float duration = 5;  // one emission cycle, seconds
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white;
    float gravityModifier = 0;  // times Physics-style gravity (0, -9.81, 0)
    int maxParticles = 1000;
    bool worldSpace = false;
    float rateOverTime = 10;    // particles per second
    std::vector<Burst> bursts;  // at times within a cycle
    float shapeAngle = 25;      // cone half-angle, degrees
    float shapeRadius = 0;      // emission disc radius

    // Starts (or resumes) emitting from the start of a cycle.
    void Play();
    // Stops emitting; the particles alive go on to the end of their lives unless `clear`.
    void Stop(bool clear = false);
    // Holds everything as it is.
    void Pause();
    void Clear();
    // Emits `count` particles at once (also when not playing).
    void Emit(int count);
    // Advances by `dt` seconds (the frame's Update does this).
    void Simulate(float dt);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && !paused_ && !finished_; }
    bool isPaused() const { return paused_; }
    // Not playing and no particle left.
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return time_; }

protected:
    void Start() override;
    void Update() override;

private:
    void EmitOne();

    std::vector<Particle> particles_;
    float time_ = 0;       // within the cycle
    float emitCarry_ = 0;  // fractional particles owed by the rate
    bool playing_ = false;
    bool paused_ = false;
    bool finished_ = false;  // a non-looping cycle ran out
};

}  // namespace engine
