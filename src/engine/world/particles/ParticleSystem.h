#pragma once

// Effects made of many small sprites that turn to face the camera: sparks, smoke, hits. A system sends particles out
// of its shape for as long as it plays, each with its own life, speed, size and colour, and draws them with its
// material (an additive one suits most effects). Particles move after the clips of the frame, on the game clock,
// and every chance comes from the engine's generator.

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Vertex.h"

namespace helvon {

enum class ParticleShape { Sphere, Hemisphere, Cone, Box };
enum class ParticleSpace { Local, World };

// So many particles at once, that many seconds after the system began a round.
struct ParticleBurst {
    float time = 0;
    int count = 10;
};

class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector3 position;  // In the world, or in the object's space when the system simulates locally.
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float spin = 0;  // Degrees.
        Color color = Color::White();
    };

    // With its children's systems too, unless told otherwise. Playing restarts a system that has stopped.
    void Play(bool withChildren = true);
    // Sends no more; what is out lives on, unless it is cleared as well.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Emit(int count);
    // Runs it that many seconds at once, from the start if asked.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool IsPlaying() const { return isPlaying_; }
    bool IsAlive() const { return isPlaying_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    float Time() const { return time_; }

    // For the engine.
    void Advance(float seconds);
    Bounds GetBounds() const override;
    void Draw(Painter& painter) override;

    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;
    float startLifetime = 1;
    float startLifetimeRandom = 0;  // Up to this much more.
    float startSpeed = 5;
    float startSpeedRandom = 0;
    float startSize = 1;
    float startSizeRandom = 0;
    float startSizeMultiplier = 1;  // Scales every particle's size, those out already included.
    float startRotationRandom = 0;  // Degrees, either way.
    Color startColor = Color::White();
    Color endColor = Color::White();  // The colour at the end of a life; the alpha fades with it.
    float endSize = 1;                // A factor of the start size at the end of a life.
    float gravityModifier = 0;
    float drag = 0;  // The part of the speed lost each second.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::World;
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1;
    float shapeAngle = 25;  // Of the cone, from its axis.
    Vector3 shapeBox = Vector3::One();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Action>
    void ForFamily(bool withChildren, Action action);
    void Spawn(int count);
    void StartRound();

    std::vector<Particle> particles_;
    Vertices vertices_;
    float time_ = 0;  // Since the round began, the delay included.
    float emitDebt_ = 0;
    size_t nextBurst_ = 0;
    bool isPlaying_ = false;
    bool isPaused_ = false;
};

}  // namespace helvon
