/*
 * Turns the faces of one solid into coloured triangles for a single layer. `PaintSolid` builds a
 * `Brush`, which reads the entry's colours and measures the shape once. It then asks the brush for
 * one paint per face and one vertex per corner, and passes the vertices through a `Welder`.
 * Everything is worked out in the shape's own space, with its orientation consulted for heights
 * and facings, and is moved by that orientation at the very end.
 */
#include "platform/render/models/SolidPaint.h"

#include "platform/base/Random.h"
#include "platform/render/Palette.h"

namespace Platform {

namespace {

using EWater = SolidShape::EWater;
using Solids::Corner;
using Solids::Face;

constexpr Color SHALLOWS = Color::FromRgb(0x8BEADF);
constexpr Color LAGOON = Color::FromRgb(0x2BB3D9);
constexpr Color DEEP_SEA = Color::FromRgb(0x1479B8);
constexpr Color POOL = Color::FromRgb(0x25BEEE).WithAlpha(0.55f);
/// Deep water takes its colour from behind the animals in it, so that they keep theirs.
constexpr float LINING_ALPHA = 0.8f;
constexpr float LINED_WATER_ALPHA = 0.11f;
constexpr Color GLASS = Color::FromRgb(0xD8F6FF);
constexpr float GLASS_ALPHA = 0.22f;
// Stands in for the shore distance on solids that have none.
constexpr float FAR_FROM_ANY_BANK = 10;

// The mean of the corners, so a face needs at least one.
Vec3 CentreOf(const Face& face)
{
    Vec3 sum(0);
    for (const Corner& corner : face)
        sum += corner.position;
    return sum / static_cast<float>(face.size());
}

/// Numbers the distinct values of a measure of the faces in rising order, and gives each face its number.
template <class Measure>
std::vector<size_t> Ranks(const Solids::Faces& faces, Measure measure)
{
    // Faces of one row differ by rounding, and must still share a number. Measures of 0.5, 0.1 and
    // 0.1005 leave 0.1 and 0.5 as distinct, and get the ranks 1, 0 and 0.
    constexpr float TOLERANCE = 2e-3f;
    std::vector<float> values;
    for (const Face& face : faces)
        values.push_back(measure(CentreOf(face)));
    std::vector<float> distinct = values;
    std::ranges::sort(distinct);
    distinct.erase(std::unique(distinct.begin(), distinct.end(), [](float a, float b) { return b - a < TOLERANCE; }),
                   distinct.end());

    std::vector<size_t> ranks;
    for (float value : values)
        ranks.push_back(std::ranges::upper_bound(distinct, value) - distinct.begin() - 1);
    return ranks;
}

// The 10 lies beyond pi, the largest angle here, so faces across the axis share the last rank. The
// nudge in x keeps faces at x = 0 with negative z from being split between -pi and pi by rounding.
float AngleOf(Vec3 point)
{
    // A face across the axis has no angle, and must not take a turn away from the others.
    return std::hypot(point.x, point.z) < 1e-4f ? 10 : std::atan2(point.x + 1e-4f, point.z);
}

/// Works out the colour of each corner of one solid.
class Brush {
public:
    Brush(const SolidShape& shape, const ContentNode& solid, const ContentNode& color, const Paints& paints)
        : _shape(shape), _variation(solid["vary"].Or(0.f))
    {
        const std::string finish = solid["finish"].Or(std::string());
        if (!finish.empty() && finish != "glass" && finish != "water")
            solid["finish"].Fail("a finish is glass or water");
        // The finish can make any shape count as water, while the water shapes count as such
        // without it.
        _isWater = finish == "water" || shape.water != EWater::NONE;
        const bool isOpenWater = shape.water == EWater::SEA || shape.water == EWater::SHORE;
        const Color usual = isOpenWater ? LAGOON : _isWater ? POOL : finish == "glass" ? GLASS : Color::White;
        const auto read = [&](const ContentNode& node) {
            return node ? std::optional(paints.Read(node)) : std::nullopt;
        };

        _paint = read(color).value_or(Paint{usual});
        _top = read(solid["top"]);
        _under = read(solid["under"]);
        _fade = read(solid["fade"]);
        _shallows = read(solid["shallows"]).value_or(Paint{SHALLOWS}).color;
        _deep = read(solid["deep"]).value_or(Paint{DEEP_SEA}).color;
        // The entry's own `alpha` wins, then a translucent colour's alpha, then the finish's usual
        // one. An opaque colour on glass therefore gets 0.22, and on a pool 0.55.
        _alpha = solid["alpha"].Or(_paint.color.a < 1 ? _paint.color.a : finish == "glass" ? GLASS_ALPHA : usual.a);

        // The lining below carries most of the colour of water with a depth, so the surface turns
        // nearly clear unless `alpha` says otherwise.
        if (solid["depth"])
            _alpha = solid["alpha"].Or(LINED_WATER_ALPHA);

        // With both keys present, `bands` wins here and again where the faces are ranked.
        const ContentNode stripes = solid["bands"] ? solid["bands"] : solid["wedges"];
        for (const ContentNode& stripe : stripes.Items())
            _stripes.push_back(paints.Read(stripe));
        if (!_stripes.empty())
            _stripeOfFace =
                solid["bands"] ? Ranks(shape.faces, [](Vec3 point) { return point.y; }) : Ranks(shape.faces, AngleOf);
        Measure();
    }

    // A shore belongs with the clear water even when `_alpha` is 1, because `At` fades it out
    // corner by corner.
    ELayer Layer() const
    {
        const bool isClear = _alpha < 1 || _shape.water == EWater::SHORE;
        return _isWater ? (isClear ? ELayer::WATER : ELayer::SEA) : (isClear ? ELayer::GLASS : ELayer::SOLID);
    }

    // With `vary`, each call draws the next random number, so faces must be asked for once each
    // and in order to look the same on every load.
    Paint OfFace(size_t index)
    {
        // The inverse transpose keeps normals at right angles to their faces when the orientation
        // scales the axes unequally.
        const float facing = Math::Normalize(glm::transpose(glm::inverse(glm::mat3(_shape.orientation))) *
                                             Solids::NormalOf(_shape.faces[index]))
                                 .y;
        // Stripes start over when they run out: with three paints, rank 7 takes the second.
        Paint paint = _stripes.empty() ? _paint : _stripes[_stripeOfFace[index] % _stripes.size()];
        // Faces within about 53 degrees of straight up count as top. Those that lean more than
        // about 14 degrees below the horizon count as under.
        if (_top && facing > 0.6f)
            paint = *_top;
        if (_under && facing < -0.25f)
            paint = *_under;
        if (_variation > 0)
            paint.color = paint.color * (1 + _random.Range(-_variation, _variation));
        return paint;
    }

    Vertex At(const Corner& corner, Paint paint) const
    {
        Color color = paint.color.WithAlpha(_alpha);
        if (_fade)
            color = Math::Lerp(color, _fade->color.WithAlpha(_alpha),
                               Math::InverseLerp(_bottom, _summit, HeightOf(corner)));
        // Runs from 0 at the bank to 1 at the corner furthest from it. Without shore distances it
        // is 1, which leaves the colour unshaded.
        const float offshore = _furthestShore > 0 ? corner.shore / _furthestShore : 1;
        if (_shape.water == EWater::SEA) {
            constexpr float LAGOON_AT = 0.28f;
            // The root makes the shallows give way quickly near the bank. An offshore of 0.07 is a
            // quarter of the way to 0.28, and is already half the base colour.
            color = offshore < LAGOON_AT ? Math::Lerp(_shallows, color, std::sqrt(Math::Clamp01(offshore / LAGOON_AT)))
                                         : Math::Lerp(color, _deep, Math::InverseLerp(LAGOON_AT, 1, offshore));
        } else if (_shape.water == EWater::SHORE) {
            // The alpha falls from 0.8 at the bank through 0.2 halfway out to 0 at the edge.
            color = _shallows.WithAlpha(0.8f * std::pow(1 - Math::Clamp01(offshore), 2.f));
        } else if (corner.isLining) {
            color = Palette::Brightened(color, corner.position.y < 0 ? 1.05f : 0.86f).WithAlpha(LINING_ALPHA);
        } else if (_isWater && _furthestShore > 0) {
            color = Math::Lerp(Palette::Brightened(color, 1.25f), color, offshore);
        }
        // The normal and the glow are left for `PaintSolid` to set. The shore distance goes out in
        // units of length, not as a share.
        return {.position = corner.position,
                .color = Rgba::From(color),
                .tint = paint.tint,
                .uv = {_furthestShore > 0 ? corner.shore : FAR_FROM_ANY_BANK, 0}};
    }

private:
    // Measured after the orientation, so that a fade still runs from bottom to top on a solid that
    // lies on its side.
    float HeightOf(const Corner& corner) const { return Math::TransformPoint(_shape.orientation, corner.position).y; }

    void Measure()
    {
        for (const Face& face : _shape.faces) {
            for (const Corner& corner : face) {
                _bottom = std::min(_bottom, HeightOf(corner));
                _summit = std::max(_summit, HeightOf(corner));
                _furthestShore = std::max(_furthestShore, corner.shore);
            }
        }
    }

    // Held by reference, so the shape must outlive the brush.
    const SolidShape& _shape;
    Paint _paint;
    std::optional<Paint> _top, _under, _fade;
    Color _shallows, _deep;
    std::vector<Paint> _stripes;
    std::vector<size_t> _stripeOfFace;
    float _alpha = 1;
    float _variation;
    bool _isWater = false;
    float _bottom = Math::Infinity;
    float _summit = -Math::Infinity;
    float _furthestShore = 0;
    RandomSource _random{1};
};

/// Shares the vertices that are alike, which spares the graphics device most of its work on smooth solids.
class Welder {
public:
    uint32_t Add(const Vertex& vertex)
    {
        // Positions that round to the same 1/4096 of a unit count as one. Glow and uv are not in
        // the key: glow is the same throughout a solid, and the uv of the first vertex stands for
        // those welded to it.
        const glm::ivec3 cell = glm::round(vertex.position * 4096.f);
        // The size before the insertion is the index that a new vertex will get.
        const auto [found, isNew] = _known.try_emplace(
            {cell.x, cell.y, cell.z, std::bit_cast<int>(vertex.normal), std::bit_cast<int>(vertex.color), vertex.tint},
            static_cast<uint32_t>(triangles.vertices.size()));
        if (isNew)
            triangles.vertices.push_back(vertex);
        return found->second;
    }

    TriangleList triangles;

private:
    std::map<std::array<int, 6>, uint32_t> _known;
};

} // namespace

Paint Paints::Read(const ContentNode& node) const
{
    std::string_view name = node.Text();
    // The brightness is taken off before the lookup, so a shade of a named paint still finds that
    // paint and keeps its tint. Names the model lacks go to the palette.
    const float brightness = Palette::TakeBrightness(name);
    const auto found = byName.find(name);
    if (found == byName.end())
        return {Palette::Read(node)};
    return {Palette::Brightened(found->second.color, brightness), found->second.tint};
}

bool IsPaintKey(std::string_view key)
{
    // Holds the keys that the painting acts on, except `depth`, which `IsShapeKey` lists.
    static const std::set<std::string_view> keys = {"color", "top",    "under", "fade",   "bands",    "wedges", "vary",
                                                    "alpha", "finish", "glow",  "smooth", "shallows", "deep"};
    return keys.contains(key);
}

Layers PaintSolid(const SolidShape& shape, const ContentNode& solid, const ContentNode& color, const Paints& paints)
{
    Brush brush(shape, solid, color, paints);
    // Water and glass are smooth unless the entry says otherwise, and solid things are flat.
    const bool isSmooth = solid["smooth"].Or(brush.Layer() != ELayer::SOLID);
    const auto glow = static_cast<uint8_t>(Math::Clamp01(solid["glow"].Or(0.f)) * 255);

    Welder welder;
    std::vector<uint32_t> corners;
    for (size_t i = 0; i < shape.faces.size(); ++i) {
        const Paint paint = brush.OfFace(i);
        const Vec3 flatNormal = Solids::NormalOf(shape.faces[i]);
        corners.clear();
        for (const Corner& corner : shape.faces[i]) {
            Vertex vertex = brush.At(corner, paint);
            // A zero smooth normal marks a corner that has none, which falls back to the face's.
            vertex.SetNormal(isSmooth && corner.smoothNormal != Vec3(0) ? corner.smoothNormal : flatNormal);
            vertex.glow = glow;
            corners.push_back(welder.Add(vertex));
        }
        // Fans out from the first corner, so four corners give 0 1 2 and 0 2 3. This suits convex
        // faces, and fewer than three corners give nothing.
        for (size_t last = 2; last < corners.size(); ++last)
            welder.triangles.indices.insert(welder.triangles.indices.end(),
                                            {corners[0], corners[last - 1], corners[last]});
    }

    Layers layers;
    layers[brush.Layer()].Append(welder.triangles, shape.orientation);
    return layers;
}

} // namespace Platform
