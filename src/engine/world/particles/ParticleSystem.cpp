/*
 * Spawns, moves and draws sprites that face the camera. OnEnable signs the system up with
 * ParticleRunner, whose calls to Advance turn elapsed time into Spawn calls and then age, move and
 * drop what is in particles_. Draw and GetBounds read that same list, taking positions as they are
 * or through the object's matrix, as simulationSpace says. Calls such as Play, Stop and Pause only
 * change the flags, the round's clock and the list, for one system or its family; the next Advance
 * acts on them.
 */
#include "engine/world/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Scalars.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/particles/ParticleRunner.h"

namespace helvon {
namespace {

constexpr float kGravity = 9.81F;

Vector3 RandomDirection() {
    // Uniform on the sphere: a height, and an angle round the axis.
    const float z = Random::Range(-1.0F, 1.0F);
    const float turn = Random::Range(0.0F, 2 * kPi);
    // Radius of the sphere's slice at that height: z of 0.6 gives 0.8. The max keeps a rounding
    // error from putting a negative number under the root.
    const float across = std::sqrt(std::max(0.0F, 1 - z * z));
    return {across * std::cos(turn), across * std::sin(turn), z};
}

Vector2 RandomInDisc() {
    const float turn = Random::Range(0.0F, 2 * kPi);
    // The root spreads points evenly over the area: a quarter of the disc lies within half its
    // radius, and a fraction of 0.25 gives a reach of 0.5.
    const float reach = std::sqrt(Random::Fraction());
    return {reach * std::cos(turn), reach * std::sin(turn)};
}

Color Mix(Color from, Color to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}

// A round spot that fades to its edge, for systems that bring no picture of their own.
std::shared_ptr<Texture> SoftSpot() {
    constexpr int kSide = 32;
    // Weak, so the picture lives only while something holds it. Systems created in that time share
    // it; the next one after that builds it anew.
    static std::weak_ptr<Texture> shared;
    if (std::shared_ptr<Texture> texture = shared.lock()) return texture;
    Bitmap bitmap(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Distance of the pixel's middle from the picture's, in half sides. Corners come out
            // above 1, which the clamp turns into zero strength; squaring then softens the fade,
            // so halfway out the alpha is 0.25.
            const float reach = std::hypot(x + 0.5F - kSide / 2.0F, y + 0.5F - kSide / 2.0F) / (kSide / 2.0F);
            const float strength = Clamp01(1 - reach);
            bitmap.At(x, y) = Color32::From({1, 1, 1, strength * strength});
        }
    }
    auto texture = std::make_shared<Texture>(std::move(bitmap));
    shared = texture;
    return texture;
}

}  // namespace

void ParticleSystem::OnCreate() {
    // A system that already has materials keeps them. Draw does nothing without one, so a bare
    // system gets an additive one here.
    if (!sharedMaterials.empty()) return;
    auto material = std::make_shared<Material>(Shader::kAdditive);
    material->SetTexture(Material::kMainTexture, SoftSpot());
    SetSharedMaterial(material);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    ParticleRunner::Current().Add(*this);
    // An effect that is shown again starts again.
    if (playOnAwake) {
        particles_.clear();
        StartRound();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    ParticleRunner::Current().Remove(*this);
    // Emptied here, so a system enabled again without playOnAwake neither shows old particles nor
    // sends new ones by itself.
    particles_.clear();
    isPlaying_ = false;
}

// Runs the action on this system alone or on those found among the children, inactive ones too, so
// a hidden part of an effect takes the new state as well.
template <class Action>
void ParticleSystem::ForFamily(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (const Ref<ParticleSystem> system : GetObject().GetComponentsInChildren<ParticleSystem>(Include::Inactive))
        action(*system);
}

// The clock and the burst index go back together: with time_ alone at zero, bursts already fired
// would be left out of the new round. Particles stay, so callers that want an empty start clear
// them first.
void ParticleSystem::StartRound() {
    time_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
    isPlaying_ = true;
    isPaused_ = false;
}

void ParticleSystem::Play(bool withChildren) {
    ForFamily(withChildren, [](ParticleSystem& system) {
        // Lifting the pause leaves clock and debt alone, so a round goes on where it stood. A
        // system that is already playing is not touched, so repeated calls do not restart it.
        if (system.isPaused_) {
            system.isPaused_ = false;
        } else if (!system.isPlaying_) {
            system.StartRound();
        }
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForFamily(withChildren, [clear](ParticleSystem& system) {
        system.isPlaying_ = false;
        // Advance moves particles even when the system is not playing, but returns at once when
        // paused; with the pause left on, those still out would hang in place.
        system.isPaused_ = false;
        if (clear) system.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForFamily(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

// Holds the clock, the emission and the particles that are out, since Advance does nothing while
// the flag is set. Draw still shows them.
void ParticleSystem::Pause(bool withChildren) {
    ForFamily(withChildren, [](ParticleSystem& system) { system.isPaused_ = true; });
}

// Works on a stopped system too, as Advance moves particles whether or not it plays.
void ParticleSystem::Emit(int count) {
    Spawn(count);
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForFamily(withChildren, [&](ParticleSystem& system) {
        if (restart) {
            system.particles_.clear();
            system.StartRound();
        }
        // A single step over the whole span. Without a restart a paused system stays as it is;
        // StartRound lifts the pause.
        system.Advance(seconds);
    });
}

void ParticleSystem::Spawn(int count) {
    // With 990 out and maxParticles at 1000, a call for 25 makes 10. If the limit was lowered
    // below what is out, the count turns negative and the loop does not run. What finds no room is
    // dropped, not made up for later.
    count = std::min(count, maxParticles - ParticleCount());
    const bool isWorld = simulationSpace == ParticleSpace::World;
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    const Quaternion turn = GetTransform().Rotation();
    for (int i = 0; i < count; ++i) {
        Vector3 from;
        Vector3 direction{0, 0, 1};
        switch (shape) {
            case ParticleShape::Sphere:
            case ParticleShape::Hemisphere:
                direction = RandomDirection();
                // Folds the lower half onto the upper one, so directions stay uniform and none
                // points backward along z.
                if (shape == ParticleShape::Hemisphere) direction.z = std::abs(direction.z);
                from = direction * (shapeRadius * Random::Fraction());
                break;
            case ParticleShape::Cone: {
                const Vector2 spot = RandomInDisc();
                from = Vector3::From(spot * shapeRadius);
                // The same spot sets place and lean: the middle goes straight along z, the rim
                // leans by the full shapeAngle. At 45 degrees a rim spot of (1, 0) gives (1, 0, 1)
                // before normalizing.
                direction = Vector3::From(spot * std::tan(shapeAngle * kDegreesToRadians), 1).Normalized();
                break;
            }
            case ParticleShape::Box:
                // Up to half the box to either side of the object's origin; the direction stays at
                // plain z.
                from = {Random::Range(-0.5F, 0.5F) * shapeBox.x, Random::Range(-0.5F, 0.5F) * shapeBox.y,
                        Random::Range(-0.5F, 0.5F) * shapeBox.z};
                break;
        }
        Particle particle;
        // The floor keeps Draw from dividing by a lifetime of zero.
        particle.lifetime = std::max(1e-3F, startLifetime + Random::Range(0.0F, startLifetimeRandom));
        const float pace = startSpeed + Random::Range(0.0F, startSpeedRandom);
        // A world particle is placed once, at birth, and does not follow the object later; a local
        // one is placed through the matrix whenever it is read.
        particle.position = isWorld ? toWorld.MultiplyPoint(from) : from;
        // Turned only, not put through the matrix, so in world space the object's scale widens the
        // shape but leaves the speed alone.
        particle.velocity = (isWorld ? turn * direction : direction) * pace;
        particle.size = startSize + Random::Range(0.0F, startSizeRandom);
        particle.spin = Random::Range(-startRotationRandom, startRotationRandom);
        particles_.push_back(particle);
    }
}

void ParticleSystem::Advance(float seconds) {
    if (isPaused_ || seconds <= 0) return;
    if (isPlaying_) {
        time_ += seconds;
        const float active = time_ - startDelay;
        if (active >= 0) {
            // In the step that crosses the end of the delay only the part after it counts: a delay
            // of 1 and a step from 0.75 to 1.25 emit for 0.25 seconds.
            const float emitted = std::min(seconds, active);
            emitDebt_ += rateOverTime * emitted;
            // Whole particles go out and the fraction is carried over. At a rate of 10 and steps
            // of 0.25 the debt is 2.5, so 2 go out; the next step brings it to 3 and sends 3.
            // Without the carry, short steps would never emit.
            const int due = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(due);
            Spawn(due);
            // Stops at the first burst that is not yet due, so the list must be in order of time.
            // A burst timed after the duration never fires, even when the step runs past the end.
            while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= std::min(active, duration))
                Spawn(bursts[nextBurst_++].count);
            if (active >= duration) {
                if (looping) {
                    // Takes off the duration but not the delay, so the delay is waited for only
                    // once: with a delay of 1 and a duration of 5, a clock at 6.25 goes back to
                    // 1.25.
                    time_ -= duration;
                    nextBurst_ = 0;
                } else {
                    isPlaying_ = false;
                }
            }
        }
    }
    const float fall = kGravity * gravityModifier * seconds;
    // A drag of 2 over 0.25 seconds keeps half the velocity. Over a full second the factor would
    // be -1 and throw particles backward, so it stops at zero.
    const float keep = std::max(0.0F, 1 - drag * seconds);
    // Those spawned above take the whole step too. Velocity changes before position, so the move
    // uses the new speed.
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= fall;
        particle.velocity = particle.velocity * keep;
        particle.position += particle.velocity * seconds;
    }
    // Dropping them after the ageing leaves only ages below the lifetime, so the life fraction in
    // Draw stays under 1 and its unclamped blends stay between start and end.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Bounds ParticleSystem::GetBounds() const {
    // The box below grows from the first particle, so there has to be one.
    if (particles_.empty()) return Renderer::GetBounds();
    const bool isWorld = simulationSpace == ParticleSpace::World;
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    Vector3 low = isWorld ? particles_.front().position : toWorld.MultiplyPoint(particles_.front().position);
    Vector3 high = low;
    for (const Particle& particle : particles_) {
        const Vector3 at = isWorld ? particle.position : toWorld.MultiplyPoint(particle.position);
        low = {std::min(low.x, at.x), std::min(low.y, at.y), std::min(low.z, at.z)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y), std::max(high.z, at.z)};
    }
    // Centre and full size: x from 2 to 6 gives 4 and 4.
    return {(low + high) / 2, high - low};
}

void ParticleSystem::Draw(Painter& painter) {
    if (particles_.empty() || !GetSharedMaterial()) return;
    const Camera* camera = painter.GetCamera();
    const Quaternion facing = camera ? camera->GetTransform().Rotation() : Quaternion{};
    const Vector3 right = facing * Vector3::Right();
    const Vector3 up = facing * Vector3::Up();
    const bool isWorld = simulationSpace == ParticleSpace::World;
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    vertices_.clear();
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        // Half the side, as corners are measured from the centre. Size 2 with endSize 0 is down to
        // a side of 1 at half its life, so 0.5 here.
        const float half = particle.size * startSizeMultiplier * LerpUnclamped(1.0F, endSize, life) / 2;
        const Color32 color = Color32::From(Mix(startColor, endColor, life));
        const Vector3 center = isWorld ? particle.position : toWorld.MultiplyPoint(particle.position);
        const float angle = particle.spin * kDegreesToRadians;
        // Both edges turn together in the camera's plane: at 90 degrees across becomes up and
        // along becomes the negative right.
        const Vector3 across = (right * std::cos(angle) + up * std::sin(angle)) * half;
        const Vector3 along = (up * std::cos(angle) - right * std::sin(angle)) * half;
        const Vertex lowerLeft{center - across - along, color, {0, 0}};
        const Vertex upperLeft{center - across + along, color, {0, 1}};
        const Vertex upperRight{center + across + along, color, {1, 1}};
        const Vertex lowerRight{center + across - along, color, {1, 0}};
        // Two triangles that share a diagonal and wind the same way.
        vertices_.insert(vertices_.end(), {lowerLeft, upperLeft, upperRight, upperRight, lowerRight, lowerLeft});
    }
    painter.Draw(vertices_, {}, {GetSharedMaterial().get()});
}

// The names stand in the order of the enumerators; with no numbers beside them, that order pairs
// the two, so change both together.
REFLECT(ParticleShape) {
    type.values({"Sphere", "Hemisphere", "Cone", "Box"});
}

REFLECT(ParticleSpace) {
    type.values({"Local", "World"});
}

REFLECT(ParticleBurst) {
    type.field("time", &ParticleBurst::time, Content).field("count", &ParticleBurst::count, Content);
}

// A member pointer carries no default arguments, so each defaults call repeats those of the header
// for the method before it; keep them in step.
REFLECT(ParticleSystem, Renderer) {
    type.field("duration", &ParticleSystem::duration, Content | Lua)
        .field("looping", &ParticleSystem::looping, Content | Lua)
        .field("playOnAwake", &ParticleSystem::playOnAwake, Content | Lua)
        .field("startDelay", &ParticleSystem::startDelay, Content | Lua)
        .field("startLifetime", &ParticleSystem::startLifetime, Content | Lua)
        .field("startLifetimeRandom", &ParticleSystem::startLifetimeRandom, Content | Lua)
        .field("startSpeed", &ParticleSystem::startSpeed, Content | Lua)
        .field("startSpeedRandom", &ParticleSystem::startSpeedRandom, Content | Lua)
        .field("startSize", &ParticleSystem::startSize, Content | Lua)
        .field("startSizeRandom", &ParticleSystem::startSizeRandom, Content | Lua)
        .field("startSizeMultiplier", &ParticleSystem::startSizeMultiplier, Content | Lua)
        .field("startRotationRandom", &ParticleSystem::startRotationRandom, Content | Lua)
        .field("startColor", &ParticleSystem::startColor, Content | Lua)
        .field("endColor", &ParticleSystem::endColor, Content | Lua)
        .field("endSize", &ParticleSystem::endSize, Content | Lua)
        .field("gravityModifier", &ParticleSystem::gravityModifier, Content | Lua)
        .field("drag", &ParticleSystem::drag, Content | Lua)
        .field("rateOverTime", &ParticleSystem::rateOverTime, Content | Lua)
        .field("bursts", &ParticleSystem::bursts, Content)
        .field("maxParticles", &ParticleSystem::maxParticles, Content | Lua)
        .field("simulationSpace", &ParticleSystem::simulationSpace, Content | Lua)
        .field("shape", &ParticleSystem::shape, Content | Lua)
        .field("shapeRadius", &ParticleSystem::shapeRadius, Content | Lua)
        .field("shapeAngle", &ParticleSystem::shapeAngle, Content | Lua)
        .field("shapeBox", &ParticleSystem::shapeBox, Content | Lua)
        .property("isPlaying", &ParticleSystem::IsPlaying, Lua)
        .property("isAlive", &ParticleSystem::IsAlive, Lua)
        .property("particleCount", &ParticleSystem::ParticleCount, Lua)
        .property("time", &ParticleSystem::Time, Lua)
        .method("Play", &ParticleSystem::Play, Lua)
        .defaults(true)
        .method("Stop", &ParticleSystem::Stop, Lua)
        .defaults(true, false)
        .method("Clear", &ParticleSystem::Clear, Lua)
        .defaults(true)
        .method("Pause", &ParticleSystem::Pause, Lua)
        .defaults(true)
        .method("Emit", &ParticleSystem::Emit, Lua)
        .method("Simulate", &ParticleSystem::Simulate, Lua)
        .defaults(true, true);
}

}  // namespace helvon
