/*
 * Turns the most recently enabled light into the values that shade surfaces. Without one, the
 * defaults of Lighting apply.
 */
#include "platform/render/Light.h"

namespace Platform {

namespace {

std::vector<Handle<Light>> enabledLights;

}

Lighting Lighting::Current()
{
    if (enabledLights.empty())
        return {};
    // When this light is disabled, the one enabled before it takes over.
    const Light& sun = *enabledLights.back();
    return {sun.Owner().Forward(), sun.color * (sun.intensity * SUN_SHARE), sun.ambient};
}

Color Lighting::On(Vec3 normal) const
{
    // Expects a unit normal: a wall gets the pure equator colour, and a y of 0.5 mixes it evenly
    // with the sky.
    const Color around = Math::Lerp(ambient.equator, normal.y > 0 ? ambient.sky : ambient.ground, std::abs(normal.y));
    // The direction is negated because it points away from the sun; faces turned from it get none.
    return (around + sunColor * std::max(glm::dot(normal, -sunDirection), 0.f)).WithAlpha(1);
}

void Light::Describe(Type<Light>& type)
{
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
    type.Setter<Color>("sky", [](Light& light, Color color) { light.ambient.sky = color; });
    type.Setter<Color>("equator", [](Light& light, Color color) { light.ambient.equator = color; });
    type.Setter<Color>("ground", [](Light& light, Color color) { light.ambient.ground = color; });
    type.Copied(&Light::ambient);
}

void Light::Enabled()
{
    enabledLights.push_back(this);
}

void Light::Disabled()
{
    std::erase(enabledLights, Handle(this));
}

} // namespace Platform
