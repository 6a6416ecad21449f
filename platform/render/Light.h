#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// The light that comes from all around: from above, from the sides and from below. It is also the colour of shadows.
struct AmbientColors {
    Color sky = Color::FromRgb(0xABBAD2);
    Color equator = Color::FromRgb(0xC6C6D0);
    Color ground = Color::FromRgb(0xB4B0B4);
};

/// Daylight as the renderer uses it. With the defaults, flat ground shows its own colour.
struct Lighting {
    static constexpr Color NOON = Color::FromRgb(0xFFDFA2);
    /// How much of the light comes straight from a sun of intensity 1.
    static constexpr float SUN_SHARE = 0.41f;

    /// The way in which the light travels.
    Vec3 sunDirection = glm::normalize(Vec3(0.52f, -0.79f, 0.33f));
    Color sunColor = NOON * SUN_SHARE;
    AmbientColors ambient;

    static Lighting Current();
    /// What an unshadowed surface's colour is multiplied by.
    Color On(Vec3 normal) const;
};

/// The sun, shining along its object's z axis. The one enabled last lights the world; without any it is noon.
class Light : public Component {
public:
    static void Describe(Type<Light>& type);

    Color color = Lighting::NOON;
    float intensity = 1;
    /// They come and go with the light, so a night in one scene does not darken the next.
    AmbientColors ambient;

private:
    void Enabled() override;
    void Disabled() override;
};

} // namespace Platform
