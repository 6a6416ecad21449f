/*
 * Puts together the GLSL of each shader variant from fixed pieces of text. Prefix turns the
 * variant into defines and adds the varyings that both stages share; the defines then choose what
 * is compiled in the bodies. Light is worked out per vertex, and the fragment stage takes sunlight
 * away in shadow, adds foam to water and multiplies by textures.
 */
#include "platform/render/gl/Shaders.h"

namespace Platform::Gl {

namespace {

// One list for both stages keeps their varyings in step. The flat ones are not blended across a
// triangle, since a mixture of two regions or picture numbers would be neither.
constexpr std::string_view VARYINGS = R"(
VARYING vec4 color;
#ifdef SHADOWED
VARYING vec3 sunlight;
VARYING vec3 shadowPoint;
#endif
#if defined(TEXTURED) || defined(PROGRESS) || defined(TRANSITION)
VARYING vec2 uv;
#endif
#ifdef WATER
VARYING vec3 water;
#endif
#ifdef TRANSITION
flat VARYING vec4 region;
flat VARYING vec2 rotation;
#endif
uniform vec3 sunDirection, sunColor, skyColor;
)";

// Each column of inWorld is a row of the world matrix, hence the vector on its left; a w of 0
// keeps the translation out of the normal. The matrices take locations 6 to 8 and 9 to 12. A
// traits.x of 2 picks the second tint, and 0 picks none. A traits.y of 255 shows the paint unlit.
// Glass is denser where seen edge on: there an alpha of 0.2 becomes 0.2 + 0.8 * 0.4 = 0.52.
constexpr std::string_view VERTEX = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec3 inTraits;
layout(location = 4) in vec2 inUv;
layout(location = 5) in vec4 inRegion;
layout(location = 6) in mat3x4 inWorld;
layout(location = 9) in mat4 inTints;
layout(location = 13) in vec4 inBaseColor;
layout(location = 14) in vec3 inEmission;

uniform mat4 viewProjection;
uniform vec3 eye, equatorColor, groundColor, shadowProjection;
uniform vec4 transitionInfos[64];

void main()
{
#ifdef IN_PLACE
    vec3 position = inPosition;
    vec3 normal = normalize(inNormal);
    vec4 paint = inColor;
    vec3 emission = vec3(0.0);
#else
    vec3 position = vec4(inPosition, 1.0) * inWorld;
    vec3 normal = normalize(vec4(inNormal, 0.0) * inWorld);
    vec4 paint = inBaseColor;
    vec3 emission = inEmission;
#if !defined(PLAIN) && !defined(TRANSITION)
    paint *= inColor;
    if (inTraits.x > 0.5)
        paint.rgb *= (inTints * vec4(equal(inTraits.xxxx, vec4(1.0, 2.0, 3.0, 4.0)))).rgb;
#endif
#endif
    gl_Position = viewProjection * vec4(position, 1.0);

#if defined(UNLIT) || defined(PROGRESS) || defined(TRANSITION)
    color = vec4(paint.rgb + emission, paint.a);
#else
    float glow = inTraits.y / 255.0;
    vec3 ambient = mix(equatorColor, normal.y > 0.0 ? skyColor : groundColor, abs(normal.y));
    vec3 direct = paint.rgb * sunColor * max(dot(normal, -sunDirection), 0.0) * (1.0 - glow);
    color = vec4(paint.rgb * mix(ambient, vec3(1.0), glow) + direct + emission, paint.a);
#endif

#ifdef GLASS
    float slant = 1.0 - abs(dot(normal, normalize(eye - position)));
    color.a += (1.0 - color.a) * slant * slant * slant * min(color.a * 2.0, 0.6);
#endif
#ifdef SHADOWED
    sunlight = direct;
    shadowPoint = vec3((position.xz + position.y * shadowProjection.xy) * shadowProjection.z, position.y);
#endif
#if defined(TEXTURED) || defined(PROGRESS) || defined(TRANSITION)
    uv = inUv;
#endif
#ifdef WATER
    water = vec3(position.xz + position.y, inUv.x);
#endif
#ifdef TRANSITION
    region = inRegion;
    rotation = transitionInfos[min(int(inTraits.z), 63)].xy;
#endif
}
)";

// wave gives 1 at 0, 0 at 0.25 and -1 at 0.5. The value in water.z places the foam: nearness is 1
// up to 0.5 and reaches 0 at about 3.83, fading the surf out and the crests in. The strongest foam
// wins instead of adding up, which keeps the final blend below 1.
constexpr std::string_view WATER = R"(
uniform float time;

// Like a sine of period 1, for a fraction of its cost.
vec2 wave(vec2 x)
{
    vec2 saw = abs(fract(x) * 2.0 - 1.0);
    return saw * saw * (6.0 - 4.0 * saw) - 1.0;
}

vec4 ripple(vec4 base)
{
    vec2 sway = wave(water.yx * vec2(0.137, 0.111) + time * vec2(0.07, -0.06));
    vec2 swell = wave(water.xy * vec2(0.19, 0.27) + sway * 0.21 + time * 0.03);
    base.rgb *= 1.0 + 0.035 * clamp((swell.x + swell.y + sway.x * 0.6) * 5.0 - 1.5, 0.0, 1.0);

    // Each cell of a staggered grid holds one crest, which swells and fades in its own time.
    vec2 grid = water.xy * vec2(0.27, 0.4) + vec2(time * 0.02, 0.0);
    grid.x += floor(grid.y) * 0.37;
    float seed = fract(dot(floor(grid), vec2(0.754, 0.569)) * (7.3 + fract(floor(grid.y) * 0.618)));
    vec2 inCell = fract(grid) - vec2(0.5, 0.25 + 0.5 * seed);
    float life = max(1.0 - abs(fract(seed * 5.0 + time * 0.13) * 4.0 - 1.0), 0.0);
    float bow = inCell.x * inCell.x;
    float crest = clamp((life * 0.06 - bow * 1.3 - abs(inCell.y - bow * 2.2)) * 50.0, 0.0, 1.0);

    float bank = water.z + (swell.x + sway.y) * 0.09;
    float edge = clamp((0.5 + 0.16 * wave(vec2(time * 0.2)).x - bank) * 14.0, 0.0, 1.0);
    float nearness = clamp(1.15 - bank * 0.3, 0.0, 1.0);
    float surf = clamp((nearness * 0.15 - abs(fract(bank * 0.68 + time * 0.2) - 0.5)) * 30.0, 0.0, 1.0) * nearness;

    float foam = max(edge * 0.9, max(min(surf * 1.2, 0.8), crest * 0.5 * (1.0 - nearness)));
    return mix(base, vec4(min(skyColor + sunColor * 0.8, 1.0), 1.0), foam);
}
)";

// The whole part of rotation.x is the picture and its fraction the progress; rotation.y is the
// number of pictures. So 2.25 with 3 pictures is a quarter of the way from picture 2 to picture 0.
// Clamping keeps points that a push or the doors have shifted inside the region. Kinds without a
// branch, such as 3, fade across. The circle and the hexagon are shut at the halfway point, which
// hides the change of picture.
constexpr std::string_view TRANSITION = R"(
uniform sampler2D texture1, texture2, texture3, overlayTexture;
uniform float style, hasOverlay;

vec4 picture(float index, vec2 point)
{
    vec2 at = region.xy + clamp(point, 0.001, 0.999) * region.zw;
    index = mod(index, max(rotation.y, 1.0));
    return index < 0.5 ? texture(mainTexture, at) : index < 1.5 ? texture(texture1, at)
         : index < 2.5 ? texture(texture2, at) : texture(texture3, at);
}

vec4 transition()
{
    vec2 point = (uv - region.xy) / region.zw;
    vec2 centred = point - 0.5;
    float t = fract(rotation.x);
    float middle = abs(t * 2.0 - 1.0);
    vec2 from = point, to = point;
    float shown = t, light = 1.0;

    int kind = int(style + 0.5);
    if (kind == 0) { // push
        from.x += t;
        to.x += t - 1.0;
        shown = float(from.x > 1.0);
    } else if (kind == 1) { // blinds
        shown = float(fract(point.x * 8.0) < t);
    } else if (kind == 2) { // dots
        shown = float(length(fract(point * 8.0) - 0.5) < t * 0.71);
    } else if (kind == 4) { // doors
        from.x -= sign(centred.x) * t * 0.5;
        shown = float(abs(centred.x) < t * 0.5);
    } else if (kind == 5 && t > 0.0) { // pixels
        float cells = floor(mix(8.0, 160.0, middle * middle));
        from = to = (floor(point * cells) + 0.5) / cells;
    } else if (kind == 6 || kind == 7) { // a circle or a hexagon closes and opens
        float hexagon = max(abs(centred.y), dot(abs(centred), vec2(0.866, 0.5)));
        light = float((kind == 6 ? length(centred) : hexagon) < middle * 0.72);
        shown = step(0.5, t);
    } else if (kind == 8) { // zoom
        from = 0.5 + centred * (1.0 - t * 0.8);
    }

    vec4 result = mix(picture(floor(rotation.x), from), picture(floor(rotation.x) + 1.0, to), shown);
    vec4 overlay = texture(overlayTexture, point);
    return vec4(mix(result.rgb * light, overlay.rgb, overlay.a * hasOverlay), result.a);
}
)";

// The factor 25.5 turns red back into units: a byte of 30 is a height of 3. Shade begins when the
// blocker is 0.22 above the point and is full at 0.58. It takes at most nine tenths of the
// sunlight and none of the ambient light, before the texture multiplies what is left.
constexpr std::string_view FRAGMENT = R"(
uniform sampler2D shadowMap;
uniform float progress;
out vec4 result;

void main()
{
    result = color;
#ifdef SHADOWED
    // Red is the height of what stands in the sun's way, in tenths of a unit; green is how much of the sun it hides.
    vec2 blocker = texture(shadowMap, shadowPoint.xy).rg;
    result.rgb -= sunlight * blocker.g * clamp((blocker.r * 25.5 - shadowPoint.z - 0.22) * 2.5, 0.0, 0.9);
#endif
#ifdef WATER
    result = ripple(result);
#endif
#ifdef TRANSITION
    result *= transition();
#elif defined(TEXTURED)
    result *= texture(mainTexture, uv);
#endif
#ifdef PROGRESS
    if (uv.x >= progress)
        discard;
#endif
}
)";

std::string Prefix(ShaderVariant variant, std::string_view varying)
{
    // Indexed by the value of EShading, so the two have to keep the same order.
    constexpr std::string_view NAMES[] = {"LIT", "PLAIN", "UNLIT", "GLASS", "WATER", "PROGRESS", "TRANSITION"};
    return fmt::format("#define VARYING {}\n#define {}\n{}{}{}{}", varying, NAMES[static_cast<int>(variant.shading)],
                       variant.textured ? "#define TEXTURED\n" : "", variant.shadowed ? "#define SHADOWED\n" : "",
                       variant.inPlace ? "#define IN_PLACE\n" : "", VARYINGS);
}

} // namespace

std::string VertexSource(ShaderVariant variant)
{
    return Prefix(variant, "out").append(VERTEX);
}

std::string FragmentSource(ShaderVariant variant)
{
    // GLSL needs names declared before their use. transition() reads mainTexture, and main() calls
    // ripple() and transition(), so the order of these parts matters.
    std::string source = Prefix(variant, "in") + "uniform sampler2D mainTexture;\n";
    if (variant.shading == EShading::WATER)
        source += WATER;
    if (variant.shading == EShading::TRANSITION)
        source += TRANSITION;
    return source.append(FRAGMENT);
}

} // namespace Platform::Gl
