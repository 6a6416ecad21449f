/*
 * Draws a model's pieces into an oversampled canvas, then averages that down over what the texture
 * already holds. `PaintPortrait` fits the turned model to the canvas and sends opaque pieces
 * through `Paint` before transparent ones, because transparent pieces test depth without writing
 * it. Colours stay premultiplied from `Paint` until `Resolve` divides the alpha out again.
 */
#include "platform/render/models/Portrait.h"

#include "platform/render/Light.h"
#include "platform/render/Raster.h"

namespace Platform {

namespace {

constexpr int OVERSAMPLING = 2;
constexpr float FILLED_SHARE = 0.92f;

/// Colours are premultiplied by their alpha.
struct Canvas {
    // `depths` takes its length from `colors`, so `colors` must stay declared first. Infinite
    // depth lets the first sample at a place pass the test.
    explicit Canvas(Vec2i size) : size(size), colors(size.x * size.y), depths(colors.size(), Math::Infinity) {}

    Vec2i size;
    std::vector<Vec4> colors;
    std::vector<float> depths;
};

// The conjugate undoes the viewer's own turn, which brings the model into the viewer's axes.
Quat TurnToViewer(Vec2 angles)
{
    return glm::conjugate(Math::Euler(angles.y, 180 + angles.x, 0));
}

/// From the model's space to samples, with the depth in z.
Mat4 Frame(const ModelAsset::Shape& shape, Quat turn, Vec2 size)
{
    Vec2 min(Math::Infinity), max(-Math::Infinity);
    for (const Piece& piece : shape.pieces) {
        for (const Vertex& vertex : piece.triangles->vertices) {
            const Vec2 point = turn * vertex.position;
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    // The floor keeps the division finite for a model that is flat in x or y. With 128 samples a
    // side, a model 2 wide and 1 high gets fits of 58.88 and 117.76, and the smaller one keeps
    // both directions inside.
    const Vec2 fits = size * FILLED_SHARE / glm::max(max - min, 1e-4f);
    const float scale = std::min(fits.x, fits.y);
    return Math::Compose(Vec3((size - (min + max) * scale) / 2.f, 0), turn, Vec3(scale));
}

void Paint(const Piece& piece, const Tints& tints, const Mat4& frame, Quat turn, Canvas& canvas)
{
    // A lamp above the viewer's left shoulder, whatever the time of day in the park.
    const Lighting studio{.sunDirection = glm::normalize(Vec3(0.4f, -0.62f, 0.68f))};
    std::vector<Vec3> points;
    std::vector<Vec4> colors;
    for (const Vertex& vertex : piece.triangles->vertices) {
        // A glow of 255 replaces the lamp's light with plain white, and 0 leaves the light as it
        // is.
        const Color light = Math::Lerp(studio.On(turn * vertex.Normal()), Color::White, vertex.glow / 255.f);
        const Color color = vertex.Tinted(tints) * light;
        points.push_back(Math::TransformPoint(frame, vertex.position));
        colors.emplace_back(glm::min(Vec3(color.ToVec4()), 1.f) * color.a, color.a);
    }

    const std::vector<uint32_t>& indices = piece.triangles->indices;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Skips triangles that face away, and those with no area.
        if (glm::cross(points[b] - points[a], points[c] - points[a]).z >= 0)
            continue;
        RasteriseTriangle(points[a], points[b], points[c], canvas.size.x, canvas.size.y,
                          [&](int x, int y, Vec3 weights) {
                              const int at = y * canvas.size.x + x;
                              const float depth = glm::dot(weights, Vec3(points[a].z, points[b].z, points[c].z));
                              // Equal depths pass, so of two surfaces in one plane the later one
                              // is painted over the earlier.
                              if (depth > canvas.depths[at])
                                  return;
                              const Vec4 color = colors[a] * weights.x + colors[b] * weights.y + colors[c] * weights.z;
                              canvas.colors[at] = color + canvas.colors[at] * (1 - color.a);
                              if (!piece.transparent)
                                  canvas.depths[at] = depth;
                          });
    }
}

void Resolve(const Canvas& canvas, Texture& target)
{
    // Clear pixels take the model's mean colour, or filtering would give it a dark fringe.
    const Vec4 total = std::accumulate(canvas.colors.begin(), canvas.colors.end(), Vec4(0));
    // The floor of 1 avoids a division by zero on an empty canvas.
    const Vec3 mean = Vec3(total) / std::max(total.a, 1.f);
    const std::span<Rgba> pixels = target.EditPixels();
    for (int y = 0; y < target.Height(); ++y) {
        for (int x = 0; x < target.Width(); ++x) {
            Vec4 color(0);
            // Walks the samples of one pixel: for pixel (3, 1), `i` = 2 reads row 3, column 6.
            for (int i = 0; i < OVERSAMPLING * OVERSAMPLING; ++i)
                color += canvas.colors[(y * OVERSAMPLING + i / OVERSAMPLING) * canvas.size.x + x * OVERSAMPLING +
                                       i % OVERSAMPLING];
            color /= OVERSAMPLING * OVERSAMPLING;

            Rgba& pixel = pixels[y * target.Width() + x];
            const Vec4 behind = pixel.ToColor().ToVec4();
            // The texture's pixel is not premultiplied, so it is multiplied by its own alpha
            // before it goes underneath.
            color += Vec4(Vec3(behind), 1) * behind.a * (1 - color.a);
            const Vec3 straight = color.a > 0 ? Vec3(color) / color.a : mean;
            pixel = Rgba::From({straight.r, straight.g, straight.b, color.a});
        }
    }
}

} // namespace

void PaintPortrait(const ModelAsset::Shape& shape, Texture& target)
{
    // A portrait shows the first choice of each tint, so each tint needs at least one.
    Tints tints{};
    for (size_t i = 0; i < shape.tints.size(); ++i)
        tints[i] = Rgba::From(shape.tints[i].choices.front());

    Canvas canvas(target.Size() * OVERSAMPLING);
    const Quat turn = TurnToViewer(shape.portraitAngles);
    const Mat4 frame = Frame(shape, turn, canvas.size);
    for (bool transparent : {false, true}) {
        for (const Piece& piece : shape.pieces) {
            if (piece.transparent == transparent)
                Paint(piece, tints, frame, turn, canvas);
        }
    }
    Resolve(canvas, target);
}

} // namespace Platform
