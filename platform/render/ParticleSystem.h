#pragma once

#include "platform/base/Curve.h"
#include "platform/base/Random.h"
#include "platform/render/TriangleList.h"
#include "platform/scene/Component.h"

namespace Platform {

enum class EParticleShape { DISC, GLOW, RING, STAR, SPARKLE, CONFETTI, HEART };

/// Small flat shapes that face the camera: dust, bubbles, sparks, confetti. Pairs of numbers are ranges that each
/// particle draws from. It has random numbers of its own, so an effect never changes the course of the game.
class ParticleSystem : public Component {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// These three also act on the active systems below it. Playing again starts a new burst beside the old.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    void Clear();
    void Emit(int count);

    /// Emitting, or with particles left.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// Adds the particles, moved by the matrix, as unlit triangles of three vertices each in the plane of the two axes.
    void AppendTriangles(const Mat4& matrix, Vec3 right, Vec3 up, std::vector<Vertex>& vertices) const;

    static std::span<ParticleSystem* const> AllEnabled();
    static void AdvanceAll();

    /// Plays whenever it is enabled.
    bool autoPlay = false;
    bool loop = false;
    float duration = 1;
    /// Particles at the start of each round, and for each second of it.
    int burst = 0;
    float rate = 0;

    EParticleShape shape = EParticleShape::DISC;
    /// Each particle takes one.
    std::vector<Color> colors{Color::White};
    Vec2 lifetime{0.6f, 1};
    Vec2 size{0.2f, 0.35f};
    Vec2 speed{1, 2};
    /// Degrees a second, either way round.
    float spin = 0;
    /// They start within this box around the object, and fly within `spread` degrees of `direction`.
    Vec3 area{0, 0, 0};
    Vec3 direction{0, 1, 0};
    float spread = 30;
    /// Downwards; negative lifts.
    float gravity = 0;
    float drag = 0;
    /// Over a particle's life, from 0 to 1. Without keys it pops up, and shrinks away at the end.
    Curve sizeOverLife;
    /// Multiplies the colour.
    Gradient colorOverLife;
    /// Particles move with the object, and scale with it. Otherwise they stay behind.
    bool local = false;
    /// Off while a canvas shows it.
    bool isDrawnByCameras = true;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float angle = 0;
        float spin = 0;
    };

    void Enabled() override;
    void Disabled() override;
    void Begin();
    void Advance(float seconds);
    void EmitOverTime(float seconds);

    std::vector<Particle> _particles;
    RandomSource _random{TrackingId().Number()};
    bool _isEmitting = false;
    float _roundTime = 0;
    float _owed = 0;
};

} // namespace Platform
