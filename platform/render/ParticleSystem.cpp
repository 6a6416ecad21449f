/*
 * Simulates particles on the processor and turns them into triangles spanned by the right and up
 * directions it is given. Play() begins a round in each system it finds, and AdvanceAll() then
 * moves the enabled systems that are playing by the frame's time. A step ages and moves the living
 * particles, removes the expired ones and only then emits new ones. The list of enabled systems is
 * shared, and Enabled() and Disabled() keep it up to date.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/base/Clock.h"

namespace Platform {

namespace {

// The limit for each system, not for all together.
constexpr size_t MOST_PARTICLES = 500;

std::vector<ParticleSystem*> enabledSystems;

/// A corner of a particle's triangles: x and y within a circle of diameter 1, and its opacity.
using ShapeCorners = std::vector<Vec3>;

// Clockwise from the top with a radius of 0.5: 0 turns is (0, 0.5) and a quarter is (0.5, 0).
// Callers that need a unit vector double it.
Vec2 OnCircle(float turns)
{
    return Vec2(std::sin(turns * 2 * Math::Pi), std::cos(turns * 2 * Math::Pi)) / 2.f;
}

template <class Rim>
ShapeCorners Fan(int count, float rimAlpha, Rim rim)
{
    ShapeCorners corners;
    // Each wedge runs from an opaque centre to two neighbouring rim points. `rim` is also called
    // with `count` itself and must then answer its first point again, or the shape stays open.
    for (int i = 0; i < count; ++i)
        corners.insert(corners.end(), {Vec3(0, 0, 1), Vec3(rim(i), rimAlpha), Vec3(rim(i + 1), rimAlpha)});
    return corners;
}

ShapeCorners Disc(float rimAlpha)
{
    return Fan(10, rimAlpha, [](int i) { return OnCircle(i / 10.f); });
}

ShapeCorners Star(int points, float waist)
{
    // Even points lie on the circle and odd ones are drawn in by `waist`: five points with 0.5
    // give ten rim points, every other one at half the radius.
    return Fan(points * 2, 1, [=](int i) { return OnCircle(i / (points * 2.f)) * (i % 2 ? waist : 1); });
}

ShapeCorners Bubble()
{
    ShapeCorners corners;
    for (int i = 0; i < 10; ++i) {
        const Vec2 from = OnCircle(i / 10.f), to = OnCircle((i + 1) / 10.f);
        // Only a ring is drawn, from a faint inner edge at 0.55 of the radius to an opaque rim;
        // the middle stays empty.
        const Vec3 innerFrom(from * 0.55f, 0.1f), innerTo(to * 0.55f, 0.1f);
        corners.insert(corners.end(), {innerFrom, Vec3(from, 1), Vec3(to, 1), innerFrom, Vec3(to, 1), innerTo});
    }
    return corners;
}

ShapeCorners Heart()
{
    static constexpr Vec2 RIM[] = {{0, 0.24f},  {0.14f, 0.42f},   {0.36f, 0.42f}, {0.5f, 0.24f},   {0.42f, -0.04f},
                                   {0, -0.46f}, {-0.42f, -0.04f}, {-0.5f, 0.24f}, {-0.36f, 0.42f}, {-0.14f, 0.42f}};
    return Fan(std::size(RIM), 1, [](int i) { return RIM[i % std::size(RIM)]; });
}

const ShapeCorners& CornersOf(EParticleShape shape)
{
    // The order must follow the values of EParticleShape, which index this array.
    static const ShapeCorners shapes[] = {
        Disc(1),
        Disc(0),
        Bubble(),
        Star(5, 0.5f),
        Star(4, 0.27f),
        {{-0.5f, -0.3f, 1}, {-0.5f, 0.3f, 1}, {0.5f, 0.3f, 1}, {-0.5f, -0.3f, 1}, {0.5f, 0.3f, 1}, {0.5f, -0.3f, 1}},
        Heart(),
    };
    return shapes[static_cast<int>(shape)];
}

float PopAndShrink(float life)
{
    // Starts at 0.3 of full size, is full from about 0.12 of the life until two thirds of it, and
    // shrinks to nothing at the end.
    return Math::Clamp01(std::min(0.3f + life * 6, (1 - life) * 3));
}

} // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type)
{
    type.Field("autoPlay", &ParticleSystem::autoPlay);
    type.Field("loop", &ParticleSystem::loop);
    type.Field("duration", &ParticleSystem::duration);
    type.Field("burst", &ParticleSystem::burst);
    type.Field("rate", &ParticleSystem::rate);
    type.Field("shape", &ParticleSystem::shape);
    type.Field("colors", &ParticleSystem::colors);
    type.Field("lifetime", &ParticleSystem::lifetime);
    type.Field("size", &ParticleSystem::size);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("area", &ParticleSystem::area);
    type.Field("direction", &ParticleSystem::direction);
    type.Field("spread", &ParticleSystem::spread);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    type.Field("colorOverLife", &ParticleSystem::colorOverLife);
    type.Field("local", &ParticleSystem::local);

    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play()
{
    for (const auto& system : GetComponentsInChildren<ParticleSystem>())
        system->Begin();
}

void ParticleSystem::Stop()
{
    // Particles already in the air live out their time; Clear() is what removes them at once.
    for (const auto& system : GetComponentsInChildren<ParticleSystem>())
        system->_isEmitting = false;
}

void ParticleSystem::Clear()
{
    for (const auto& system : GetComponentsInChildren<ParticleSystem>())
        system->_particles.clear();
}

void ParticleSystem::Begin()
{
    // A loop that is already emitting is left alone, so playing it twice gives no second burst. A
    // system that does not loop starts its round afresh.
    if (!IsActiveAndEnabled() || (loop && _isEmitting))
        return;
    // Without a loop or a rate, the burst below is the whole effect.
    _isEmitting = loop || rate > 0;
    _roundTime = 0;
    Emit(burst);
}

void ParticleSystem::Emit(int count)
{
    const auto within = [this](Vec2 range) { return _random.Range(range.x, range.y); };
    const Quat aim = Math::FromToRotation(Math::Up, direction);
    for (int i = 0; i < count && _particles.size() < MOST_PARTICLES; ++i) {
        // `rise` is the cosine of the angle to the axis: a spread of 60 degrees draws it from 0.5
        // to 1. Drawing the cosine and not the angle covers the cone evenly. The sideways part
        // completes a unit vector, 0.8 for a rise of 0.6, and max() keeps rounding from putting a
        // negative number under the root.
        const float rise = within({std::cos(spread * Math::DegToRad), 1});
        const Vec2 sideways = OnCircle(within({0, 1})) * 2.f * std::sqrt(std::max(1 - rise * rise, 0.f));
        Particle& particle = _particles.emplace_back(Particle{
            .position = area * Vec3{within({-0.5f, 0.5f}), within({-0.5f, 0.5f}), within({-0.5f, 0.5f})},
            .velocity = aim * Vec3(sideways.x, rise, sideways.y) * within(speed),
            .color = colors.empty() ? Color::White : colors[_random.Bits() % colors.size()],
            .lifetime = within(lifetime),
            .size = within(size),
            .angle = spin != 0 ? within({0, 360}) : 0,
            .spin = within({-spin, spin}),
        });
        // Converted once at birth, so these particles do not follow the owner when it moves later.
        if (!local) {
            particle.position = Owner().ToWorldPoint(particle.position);
            particle.velocity = Owner().ToWorldDirection(particle.velocity);
        }
    }
}

void ParticleSystem::Advance(float seconds)
{
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        // Dividing slows a particle without ever reversing it, even in a long step: a drag of 10
        // over 0.2 seconds divides by 3.
        particle.velocity /= 1 + drag * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Removed before emission to make room under the limit. New particles first move in the next
    // step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_isEmitting)
        EmitOverTime(seconds);
}

void ParticleSystem::EmitOverTime(float seconds)
{
    // Carries the fraction of a particle between steps: a rate of 25 at 0.1 seconds owes 2.5,
    // emits 2, then owes 3 in the next step.
    _owed += rate * seconds;
    Emit(Math::ToInt(_owed));
    _owed = glm::fract(_owed);

    _roundTime += seconds;
    if (_roundTime < duration)
        return;
    _roundTime = 0;
    // The round is over: a loop bursts again at once, anything else stops emitting.
    _isEmitting = loop;
    if (loop)
        Emit(burst);
}

void ParticleSystem::AppendTriangles(const Mat4& matrix, Vec3 right, Vec3 up, std::vector<Vertex>& vertices) const
{

    // Taken from the x axis alone, so the matrix is expected to scale evenly.
    const float scale = glm::length(matrix[0]);
    for (const Particle& particle : _particles) {
        // A lifetime of 0 counts as fully lived, which avoids dividing by zero.
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const float width =
            particle.size * scale * (sizeOverLife.keys.empty() ? PopAndShrink(life) : sizeOverLife.Evaluate(life));
        // Degrees become turns, and doubling makes the vector `width` long. At angle 0 it is (0,
        // width), so x follows `right` and y follows `up`.
        const Vec2 turn = OnCircle((particle.angle + particle.spin * particle.age) / 360) * 2.f * width;
        const Vec3 x = right * turn.y + up * turn.x;
        const Vec3 y = up * turn.y - right * turn.x;
        const Vec3 centre = Math::TransformPoint(matrix, particle.position);
        const Color color = particle.color * colorOverLife.Evaluate(life);
        // Vertices are written out three to a triangle without indices, and the corner's z scales
        // the opacity.
        for (Vec3 corner : CornersOf(shape))
            vertices.push_back({.position = centre + x * corner.x + y * corner.y,
                                .color = Rgba::From(color.WithAlpha(color.a * corner.z))});
    }
}

std::span<ParticleSystem* const> ParticleSystem::AllEnabled()
{
    return enabledSystems;
}

void ParticleSystem::AdvanceAll()
{
    for (ParticleSystem* system : enabledSystems) {
        if (system->IsPlaying())
            system->Advance(Clock::DeltaTime());
    }
}

void ParticleSystem::Enabled()
{
    // The list holds bare pointers, so Disabled() must run before the system is destroyed.
    enabledSystems.push_back(this);
    if (autoPlay)
        Begin();
}

void ParticleSystem::Disabled()
{
    std::erase(enabledSystems, this);
    // Dropped here so that enabling the system again starts with no old particles.
    _particles.clear();
    _isEmitting = false;
}

} // namespace Platform
