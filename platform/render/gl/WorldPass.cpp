#include "platform/render/gl/WorldPass.h"

#include "platform/render/DebugLines.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Quality.h"

namespace Platform::Gl {

namespace {

/// Above paths and floors, which are laid on the ground that figures stand on.
constexpr float BLOB_LIFT = 0.11f;
/// How far from a camera the ground gets shadows.
constexpr float SHADOW_DISTANCE = 300;
/// Over the triangle budget, things whose bounds span fewer pixels than this, corner to corner, may be drawn in their
/// far versions. At the park's usual distance that is every animal, visitor and prop.
constexpr float FAR_PIXELS = 150;

TriangleList MakeBlob()
{
    constexpr uint32_t SIDES = 8;
    constexpr Rgba SHADE{16, 42, 84, 80};
    TriangleList blob;
    for (uint32_t i = 0; i < SIDES; ++i) {
        const float angle = 2 * Math::Pi * static_cast<float>(i) / SIDES;
        const Vec3 direction(std::sin(angle), 0, std::cos(angle));
        blob.vertices.push_back({.position = direction * 0.7f, .color = SHADE});
        blob.vertices.push_back({.position = direction * 1.25f, .color = {SHADE.r, SHADE.g, SHADE.b, 0}});
        const uint32_t inner = i * 2, next = (i + 1) % SIDES * 2;
        blob.indices.insert(blob.indices.end(), {inner, inner + 1, next + 1, inner, next + 1, next});
        if (i > 0 && next > 0)
            blob.indices.insert(blob.indices.end(), {0, inner, next});
    }
    return blob;
}

/// Moving parts reach beyond the bounds at rest, and so does a round shadow.
bool MayBeSeen(const Drawable& drawable, const Frustum& frustum)
{
    const Bounds& bounds = drawable.WorldBounds();
    return drawable.IsAnimated() ? frustum.Touches(bounds.center, glm::length(bounds.size) * 0.7f)
                                 : frustum.Touches(bounds);
}

float PixelsAcross(const Drawable& drawable, const Camera& camera)
{
    const Bounds& bounds = drawable.WorldBounds();
    return glm::length(bounds.size) * camera.PixelsPerUnitAt(Math::Distance(camera.Owner().Position(), bounds.center));
}

Rect GroundInView(const Camera& camera)
{
    // Tall things at the edge of the view are shaded by tiles beyond it.
    constexpr float MARGIN = 6;
    Vec2 min(Math::Infinity), max(-Math::Infinity);
    for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Ray ray = camera.ViewportRay(corner);
        const Vec3 point = ray.PointAt(std::min(Plane().Raycast(ray).value_or(SHADOW_DISTANCE), SHADOW_DISTANCE));
        min = glm::min(min, Vec2(point.x, point.z));
        max = glm::max(max, Vec2(point.x, point.z));
    }
    return Rect::FromMinMax(min - MARGIN, max + MARGIN);
}

} // namespace

void WorldPass::BeginFrame()
{
    const Handle<Camera> camera = Camera::Main();
    _stillLife.Update(camera ? std::optional(camera->GetFrustum()) : std::nullopt);
}

void WorldPass::Draw(const Camera& camera, std::span<const Extra> extras)
{
    _solids.clear();
    _transparents.clear();
    _blobs.clear();
    _merged.clear();

    const Vec3 eye = camera.Owner().Position();
    const Frustum frustum = camera.GetFrustum();
    const float farBelow = FarBelow(camera, frustum);
    for (const Drawable* drawable : Drawable::AllEnabled()) {
        if (!camera.SeesLayer(drawable->Owner().Layer()))
            continue;
        if (MayBeSeen(*drawable, frustum))
            Collect(*drawable, camera, farBelow);
        if (const auto blob = drawable->Blob();
            blob && drawable->CastsShadow() && frustum.Touches(Vec3(*blob), blob->w * 1.3f))
            _blobs.emplace_back().SetWorld(
                Math::Compose(Vec3(*blob) + Math::Up * BLOB_LIFT, Math::Identity, Vec3(blob->w)));
    }
    for (const Extra& extra : extras) {
        if (!camera.SeesLayer(extra.layer) || (extra.camera && extra.camera.Get() != &camera))
            continue;
        Piece piece = extra.piece;
        piece.Dress(extra.material.Get(), nullptr);
        Queue(piece, extra.world, extra.tints, Math::Distance(eye, Vec3(extra.world[3])), true);
    }

    const Lighting lighting = Lighting::Current();
    _painter.Begin({camera.ViewProjection(), eye, lighting, BindShadows(camera, lighting)});
    DrawSolids();
    // Water lies in glass, never the other way round.
    std::ranges::stable_sort(_transparents, {}, [](const Item& item) {
        return std::pair(item.style.shading != EShading::WATER, -item.distance);
    });
    DrawItems(_transparents);
    DrawParticles(camera);
}

void WorldPass::DrawDebugLines()
{
    _painter.DrawLoose(DebugLines::Triangles(), GL_TRIANGLES);
    _painter.DrawLoose(DebugLines::Lines(), GL_LINES);
}

float WorldPass::FarBelow(const Camera& camera, const Frustum& frustum)
{
    _savings.clear();
    int triangles = 0;
    for (const Drawable* drawable : Drawable::AllEnabled()) {
        if (!camera.SeesLayer(drawable->Owner().Layer()) || !MayBeSeen(*drawable, frustum))
            continue;
        _pieces.clear();
        drawable->ListPieces(_pieces);
        int saved = 0;
        for (const Piece& piece : _pieces) {
            triangles += piece.triangles->TriangleCount();
            if (piece.far)
                saved += piece.triangles->TriangleCount() - piece.far->TriangleCount();
        }
        if (const float pixels = PixelsAcross(*drawable, camera); saved > 0 && pixels < FAR_PIXELS)
            _savings.emplace_back(pixels, saved);
    }
    if (triangles <= Quality::TriangleBudget())
        return 0;

    // The smallest first, for they lose the least that shows.
    std::ranges::sort(_savings);
    float farBelow = 0;
    for (const auto& [pixels, saved] : _savings) {
        if (triangles <= Quality::TriangleBudget())
            break;
        triangles -= saved;
        farBelow = pixels;
    }
    return std::nextafter(farBelow, Math::Infinity);
}

void WorldPass::Collect(const Drawable& drawable, const Camera& camera, float farBelow)
{
    const Bounds& bounds = drawable.WorldBounds();
    const float distance = Math::Distance(camera.Owner().Position(), bounds.center);
    const bool isFar = PixelsAcross(drawable, camera) < farBelow;
    const bool isMerged = _stillLife.IsMerged(drawable);
    if (isMerged)
        _merged.emplace_back(bounds.Max().y, StillLife::SceneryId(drawable, isFar));

    const Mat4& world = drawable.Owner().WorldMatrix();
    const bool isAnimated = drawable.IsAnimated();
    if (isAnimated)
        drawable.PoseParts(world, _parts);
    _pieces.clear();
    drawable.ListPieces(_pieces);
    for (Piece& piece : _pieces) {
        if (isFar && piece.far)
            piece.triangles = piece.far;
        if (!isMerged || !StillLife::CanMerge(piece))
            Queue(piece, isAnimated ? _parts[piece.part] : world, drawable.CurrentTints(), distance,
                  drawable.ReceivesShadow());
    }
}

void WorldPass::Queue(const Piece& piece, const Mat4& world, const Tints& tints, float distance, bool receivesShadow)
{
    const bool isHidden = Vec3(world[0]) == Vec3(0) && Vec3(world[1]) == Vec3(0);
    if (isHidden)
        return;
    Item& item =
        (piece.transparent ? _transparents : _solids).emplace_back(Style::Of(piece), piece.triangles.get(), distance);
    item.style.mirrored = Mirrors(world);
    item.style.receivesShadow = receivesShadow;
    item.instance.SetWorld(world);
    item.instance.tints = tints;
    item.instance.baseColor = Rgba::From(piece.ColorOf(Material::BASE_COLOR, Color::White));
    item.instance.emission = Rgba::From(piece.ColorOf(Material::EMISSION_COLOR, Color::Black));
}

std::optional<Vec2> WorldPass::BindShadows(const Camera& camera, const Lighting& lighting)
{
    const bool seesNothing = _solids.empty() && _merged.empty();
    if (!Quality::HasShadows() || seesNothing)
        return std::nullopt;
    ShadowMap& shadows = _stillLife.shadows;
    shadows.SetSunDirection(lighting.sunDirection);
    shadows.Bind(GroundInView(camera), Painter::SHADOW_UNIT);
    return shadows.Slant();
}

void WorldPass::DrawSolids()
{
    // The sea is the costliest to shade and lies under everything, so it follows the scenery, where the depth test
    // spares most of it.
    const auto isSea = [](const Item& item) { return item.style.shading == EShading::WATER; };
    std::ranges::stable_sort(_solids, {},
                             [&](const Item& item) { return std::tuple(isSea(item), item.style, item.triangles); });
    const auto sea = std::ranges::find_if(_solids, isSea);

    // The camera looks down, so what reaches highest hides what lies under it: trees and stands before the paths and
    // lawns they stand on, and those before the ground. The depth test then spares the pixels that each would shade
    // again.
    std::ranges::sort(_merged, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    _mergedIds.clear();
    for (const auto& [top, id] : _merged)
        _mergedIds.push_back(id);
    if (!_mergedIds.empty()) {
        _painter.Use({.inPlace = true});
        _stillLife.scenery.Draw(_mergedIds);
        // A processor rasterises what it has been given only when asked: it starts on the scenery, the bulk of the
        // picture, while the rest of the frame is still being listed.
        glFlush();
    }
    DrawItems({sea, _solids.end()});
    // Before the figures, so that a shadow never lies over the feet that cast it.
    if (!_blobs.empty()) {
        static const TriangleList blob = MakeBlob();
        _painter.Use({.shading = EShading::UNLIT, .transparent = true});
        Buffers::Of(blob).Draw(_blobs);
    }
    DrawItems({_solids.begin(), sea});
}

void WorldPass::DrawItems(std::span<const Item> items)
{
    for (size_t first = 0, end = 0; first < items.size(); first = end) {
        const Item& item = items[first];
        _instances.clear();
        while (end < items.size() && items[end].style == item.style && items[end].triangles == item.triangles)
            _instances.push_back(items[end++].instance);
        if (first == 0 || items[first - 1].style != item.style)
            _painter.Use(item.style);
        Buffers::Of(*item.triangles).Draw(_instances);
    }
}

void WorldPass::DrawParticles(const Camera& camera)
{
    // Particles are not measured: their system is taken to throw them no further than this.
    constexpr float REACH = 15;
    const Frustum frustum = camera.GetFrustum();
    _particles.clear();
    for (const ParticleSystem* system : ParticleSystem::AllEnabled()) {
        if (system->isDrawnByCameras && system->ParticleCount() > 0 && camera.SeesLayer(system->Owner().Layer()) &&
            frustum.Touches(system->Owner().Position(), REACH + glm::length(system->area) / 2))
            system->AppendTriangles(system->local ? system->Owner().WorldMatrix() : Mat4(1), camera.Owner().Right(),
                                    camera.Owner().Up(), _particles);
    }
    _painter.DrawLoose(_particles, GL_TRIANGLES);
}

} // namespace Platform::Gl
