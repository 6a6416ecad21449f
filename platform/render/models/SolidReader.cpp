/*
 * Reads a solid's entry into faces with an orientation, and into the matrices that place its
 * copies. `ReadShape` looks up the entry's one shape key in `SHAPES` and calls that reader with
 * the key's value and the whole entry, from which it takes options such as `axis`, `arc` and
 * `sides`. `ReadPlacements` works apart from this, multiplying one starting matrix by each
 * placement key in a fixed order. The side counts depend on shared state: while a `FewerSides`
 * lives, `Thinned` lowers them. Values out of range end in `Fail` on the node that holds them.
 */
#include "platform/render/models/SolidReader.h"

#include "platform/base/Random.h"

namespace Platform {

namespace {

using Solids::Faces;
using Solids::Outline;
using EWater = SolidShape::EWater;

constexpr int MOST_SIDES = 128;
// Limits each single count, and in `ReadPlacements` also the product of all keys.
constexpr int MOST_COPIES = 2000;
/// What share of their sides round solids keep while a `FewerSides` lives.
constexpr float FAR_DETAIL = 0.5f;
/// Afar, a prism still reads as a stalk or a fin, but balls and discs need a fourth side to look round.
constexpr int FEWEST_FAR_SIDES = 3;
constexpr int FEWEST_FAR_ROUND_SIDES = 4;

// A counter and not a flag, so that `FewerSides` objects may nest and the thinning ends with the
// last of them.
int fewerSidesDepth = 0;

/// The count, or about half of it for a model's far version, but not below `fewest`.
int Thinned(int count, int fewest)
{
    // A count already at or below `fewest` is returned as it is, not raised.
    if (fewerSidesDepth == 0 || count <= fewest)
        return count;
    // Halves round up: 5 becomes 3 when `fewest` is 3. A 6 becomes 4, not 3, when `fewest` is 4.
    return std::max(fewest, static_cast<int>(std::lround(static_cast<float>(count) * FAR_DETAIL)));
}

/// One number, or a list of them.
std::vector<float> Numbers(const ContentNode& node, size_t fewest, size_t most)
{
    const std::vector<float> numbers = node.IsList() ? node.As<std::vector<float>>() : std::vector{node.As<float>()};
    if (numbers.size() < fewest || numbers.size() > most)
        node.Fail(fewest == most ? fmt::format("{} numbers are needed here", most)
                                 : fmt::format("{} to {} numbers are needed here", fewest, most));
    return numbers;
}

/// One number stands for all axes.
Vec3 Triple(const ContentNode& node, float fallback = 0)
{
    // An absent node gives the fallback on all three axes, as a single number would.
    if (!node || node.IsScalar())
        return Vec3(node.Or(fallback));
    const auto numbers = Numbers(node, 3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

Vec2 Pair(const ContentNode& node, float fallback = 0)
{
    if (!node)
        return Vec2(fallback);
    const auto numbers = Numbers(node, 1, 2);
    // A single number is both the front and the back of its list, and so fills both places.
    return {numbers.front(), numbers.back()};
}

/// One number turns about y.
Quat Turn(const ContentNode& node)
{
    // A list holds degrees about x, y and z, and an absent node means no turn.
    return Math::Euler(node.IsList() ? Triple(node) : Vec3(0, node.Or(0.f), 0));
}

int Count(const ContentNode& node, int fallback, int fewest, int most)
{
    // The fallback passes through the same check, so callers must keep theirs within the range.
    const int count = node.Or(fallback);
    if (count < fewest || count > most)
        node.Fail(fmt::format("this must be from {} to {}", fewest, most));
    return count;
}

/// [x, y, z], or [x, z] on the ground.
Vec3 Point(const ContentNode& node)
{
    const auto numbers = Numbers(node, 2, 3);
    // With two numbers the back one is z, and y becomes 0.
    return {numbers.front(), numbers.size() == 3 ? numbers[1] : 0, numbers.back()};
}

/// The points of a list, bent into a curve when `options` has `curve`.
std::vector<Vec3> Points(const ContentNode& list, const ContentNode& options, bool closed)
{
    std::vector<Vec3> points;
    for (const ContentNode& item : list.Items())
        points.push_back(Point(item));
    // Checked before any bending: a closed line needs three points to enclose something, an open
    // one two.
    if (points.size() < (closed ? 3 : 2))
        list.Fail("this needs more points");
    // The value of `curve` is itself a detail count, so it is thinned too: 8 becomes 4 for the far
    // version.
    return options["curve"] ? Solids::Spline(points, Thinned(Count(options["curve"], 1, 1, 32), 1), closed) : points;
}

// Drops the height, and z becomes the outline's second coordinate.
Outline Flattened(const std::vector<Vec3>& points)
{
    Outline outline;
    for (Vec3 point : points)
        outline.emplace_back(point.x, point.z);
    return outline;
}

/// Larger things get more sides, so that all look about equally round.
int Sides(const ContentNode& solid, float radius, int fewestFar = FEWEST_FAR_SIDES)
{
    // A radius of 1 gives 12 sides, and 6 afar. The entry's own `sides` replaces this number but
    // is thinned all the same.
    const int natural = radius < 0.12f ? 6 : radius < 0.7f ? 8 : radius < 2 ? 12 : radius < 5 ? 20 : 28;
    // Wedges colour the sides one by one, so that a striped ball keeps all of its stripes.
    const int sides = Count(solid["sides"], natural, 3, MOST_SIDES);
    return solid["wedges"] ? sides : Thinned(sides, fewestFar);
}

Outline ReadOutline(const ContentNode& node, const ContentNode& solid)
{
    Outline outline;
    // A number is a circle's radius, a list is a closed line of points, and a map is an oval or a
    // rectangle.
    if (node.IsScalar()) {
        outline = Solids::Circle(Pair(node), Sides(solid, node.As<float>(), FEWEST_FAR_ROUND_SIDES));
    } else if (node.IsList()) {
        outline = Flattened(Points(node, solid, true));
    } else {
        node.AllowKeys({"oval", "rect", "corner"});
        const Vec2 radii = Pair(node["oval"]);
        // `oval` wins when both are given, and `rect` is required when it is absent.
        outline = node["oval"] ? Solids::Circle(radii, Sides(solid, std::max(radii.x, radii.y), FEWEST_FAR_ROUND_SIDES))
                               : Solids::RoundedRectangle(Pair(node.Required("rect")), node["corner"].Or(0.f));
    }
    // `grow` works on all three forms alike.
    return Solids::Offset(outline, solid["grow"].Or(0.f));
}

Solids::Arc ArcOf(const ContentNode& solid)
{
    if (!solid["arc"])
        return {};
    const auto degrees = Numbers(solid["arc"], 2, 2);
    // The ends are sorted, so [270, 90] is the same arc as [90, 270]. An arc through 0 has to be
    // written as [-90, 90].
    return {std::min(degrees[0], degrees[1]), std::max(degrees[0], degrees[1])};
}

float Bevel(const ContentNode& solid)
{
    return solid["round"].Or(0.f);
}

// The columns are the directions in which the solid's own x, y and z end up.
Mat4 Axes(Vec3 x, Vec3 y, Vec3 z)
{
    return Mat4(glm::mat3(x, y, z));
}

Mat4 Moved(Vec3 offset)
{
    return Math::Compose(offset, Math::Identity, Math::One);
}

Mat4 Scaled(Vec3 scale)
{
    return Math::Compose({}, Math::Identity, scale);
}

int AxisIndex(const ContentNode& node)
{
    // An absent node means y. A letter that is not found gives the largest `size_t`, which the
    // next check rejects.
    const size_t index = node ? std::string_view("xyz").find(node.Text()) : 1;
    // The length is checked as well, because an empty text or "xy" would also be found at 0.
    if (index > 2 || (node && node.Text().size() != 1))
        node.Fail("an axis is x, y or z");
    return static_cast<int>(index);
}

/// A round solid that is laid down keeps its 0 degrees at the top.
Mat4 AxisOf(const ContentNode& solid)
{
    // In each entry the solid's own y runs along the chosen axis. Its z, where the angles start,
    // points up once it is laid down.
    const Mat4 turns[] = {Axes(Math::Forward, Math::Right, Math::Up), Mat4(1),
                          Axes(Math::Left, Math::Forward, Math::Up)};
    return turns[AxisIndex(solid["axis"])];
}

SolidShape Round(Faces faces, const ContentNode& solid)
{
    return {std::move(faces), AxisOf(solid)};
}

SolidShape ReadBox(const ContentNode& value, const ContentNode& solid)
{
    const Vec3 size = Triple(value);
    // Lifted by half its height, 1.5 for a height of 3, so that the box stands on the ground and
    // turns and scales about its foot.
    return {Solids::Box(size, Bevel(solid), Pair(solid["taper"], 1)), Moved({0, size.y / 2, 0})};
}

template <bool IS_HALF>
SolidShape ReadBall(const ContentNode& value, const ContentNode& solid)
{
    const Vec3 radii = Triple(value);
    const int sides = Sides(solid, (radii.x + radii.y + radii.z) / 3, FEWEST_FAR_ROUND_SIDES);
    // One ring per band lets each band have a row of faces. Otherwise the rings follow the sides:
    // 12 sides give a ball 7 rings and a dome 4.
    const int natural = solid["bands"] ? static_cast<int>(solid["bands"].Items().size())
                        : IS_HALF      ? sides / 4 + 1
                                       : sides / 2 + 1;
    // The natural count shrinks with the thinned sides, but a `rings` or `bands` in the entry
    // keeps its full number afar. A single band still gets two rings by default.
    const int rings = Count(solid["rings"], std::max(natural, 2), IS_HALF ? 1 : 2, MOST_SIDES);
    // The scale comes after the turn, so the radii belong to the final x, y and z whatever the
    // `axis`. An `arc` has an effect on domes but not on whole balls.
    return {IS_HALF ? Solids::Dome(sides, rings, ArcOf(solid)) : Solids::Sphere(sides, rings),
            Scaled(radii) * AxisOf(solid)};
}

SolidShape ReadCylinder(const ContentNode& value, const ContentNode& solid)
{
    const auto size = Numbers(value, 2, 3);
    // [2, 5] is 5 high with one radius throughout, and [2, 5, 1] narrows to 1 at the top.
    const float top = size.size() == 3 ? size[2] : size[0];
    return Round(
        Solids::Cylinder(size[0], top, size[1], Bevel(solid), Sides(solid, std::max(size[0], top)), ArcOf(solid)),
        solid);
}

SolidShape ReadCone(const ContentNode& value, const ContentNode& solid)
{
    const auto size = Numbers(value, 2, 2);
    // A cone is a cylinder whose top radius is 0, and it takes no `round`.
    return Round(Solids::Cylinder(size[0], 0, size[1], 0, Sides(solid, size[0]), ArcOf(solid)), solid);
}

SolidShape ReadPipe(const ContentNode& value, const ContentNode& solid)
{
    const auto size = Numbers(value, 3, 3);
    return Round(Solids::Pipe(size[0], size[1], size[2], Sides(solid, size[0]), ArcOf(solid)), solid);
}

SolidShape ReadTorus(const ContentNode& value, const ContentNode& solid)
{
    const auto size = Numbers(value, 2, 2);
    // For a torus `rings` counts the sides of the tube: 5 by default, and 3 afar.
    const int tubeSides = Thinned(Count(solid["rings"], 5, 3, MOST_SIDES), 3);
    // Doubling the radius asks for a finer ring than other solids of that size get: a radius of 1
    // gives 20 sides instead of 12.
    return Round(Solids::Torus(size[0], size[1], Sides(solid, size[0] * 2), tubeSides, ArcOf(solid)), solid);
}

SolidShape ReadLathe(const ContentNode& value, const ContentNode& solid)
{
    // The points are [distance from the axis, height], bent by `curve` if asked.
    const Outline profile = Flattened(Points(value, solid, false));
    // The widest point sets the side count, since corners show most there.
    const float radius = std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x;
    return Round(Solids::Lathe(profile, Sides(solid, radius), ArcOf(solid)), solid);
}

SolidShape ReadExtrude(const ContentNode& value, const ContentNode& solid)
{
    const float height = solid["height"].Or(0.f);
    return {Solids::Extrude(ReadOutline(value, solid), height, Bevel(solid), solid["flare"].Or(0.f), height > 0)};
}

/// An outline in an upright plane, whose first coordinate runs along `across`.
SolidShape Upright(const ContentNode& value, const ContentNode& solid, Vec3 across, Vec3 through)
{
    const float thickness = solid["thickness"].Or(0.05f);
    // The outline's second coordinate points up and its thickness runs along `through`. The shift
    // by half the thickness, 0.025 by default, centres the sheet on its plane.
    return {Solids::Extrude(ReadOutline(value, solid), thickness, 0, 0, true),
            Moved(-through * thickness / 2.f) * Axes(across, through, Math::Up)};
}

SolidShape ReadFin(const ContentNode& value, const ContentNode& solid)
{
    return Upright(value, solid, Math::Forward, Math::Right);
}

SolidShape ReadPlate(const ContentNode& value, const ContentNode& solid)
{
    return Upright(value, solid, Math::Right, Math::Back);
}

SolidShape ReadRibbon(const ContentNode& value, const ContentNode& solid)
{
    const bool closed = solid["closed"].Or(false);
    return {Solids::Ribbon(Points(value, solid, closed), solid.Required("width").As<float>(), solid["height"].Or(0.f),
                           closed)};
}

SolidShape ReadTube(const ContentNode& value, const ContentNode& solid)
{
    // One radius serves the whole tube, and a list gives several.
    const auto radii = Numbers(solid.Required("radius"), 1, MOST_SIDES);
    return {Solids::Tube(Points(value, solid, false), radii, Thinned(Count(solid["sides"], 6, 3, MOST_SIDES), 3))};
}

SolidShape ReadWater(const ContentNode& value, const ContentNode& solid)
{
    std::vector<Solids::Opening> openings;
    for (const ContentNode& opening : solid["open"].Items()) {
        const auto numbers = Numbers(opening, 3, 3);
        openings.emplace_back(numbers[0], numbers[1], numbers[2]);
    }
    return {.faces = Solids::Pool(ReadOutline(value, solid), solid["depth"].Or(0.f), openings), .water = EWater::POOL};
}

SolidShape ReadSea(const ContentNode& value, const ContentNode& solid)
{
    return {.faces = Solids::Surf(ReadOutline(value, solid), solid["reach"].Or(16.f), true), .water = EWater::SEA};
}

SolidShape ReadShore(const ContentNode& value, const ContentNode& solid)
{
    // Made like a sea, but with a shorter reach by default and the last flag off. Its water kind
    // is what makes the painting fade it out.
    return {.faces = Solids::Surf(ReadOutline(value, solid), solid["reach"].Or(3.5f), false), .water = EWater::SHORE};
}

using ShapeReader = SolidShape (*)(const ContentNode& value, const ContentNode& solid);

// A shape added here is known at once to both `IsShapeKey` and `ReadShape`. Its reader gets the
// key's value first and the whole entry second.
const std::map<std::string_view, ShapeReader> SHAPES = {
    {"box", ReadBox},         {"ball", ReadBall<false>}, {"dome", ReadBall<true>}, {"cylinder", ReadCylinder},
    {"cone", ReadCone},       {"pipe", ReadPipe},        {"torus", ReadTorus},     {"lathe", ReadLathe},
    {"extrude", ReadExtrude}, {"fin", ReadFin},          {"plate", ReadPlate},     {"ribbon", ReadRibbon},
    {"tube", ReadTube},       {"water", ReadWater},      {"sea", ReadSea},         {"shore", ReadShore},
};

/// Corners that meet move together, so the solid stays closed.
void Roughen(Faces& faces, float amount)
{
    for (Solids::Face& face : faces) {
        for (Solids::Corner& corner : face) {
            // Each corner's shift is seeded by its own position and not by its turn in the loop,
            // so the corners of neighbouring faces agree. Rounding to 1/487 of a unit hides small
            // differences between them.
            const glm::ivec3 cell = glm::round(corner.position * 487.f);
            RandomSource random(static_cast<uint64_t>(cell.x * 73856093LL ^ cell.y * 19349663LL ^ cell.z * 83492791LL));
            // The braces make the three draws happen in order, x first, which parentheses would
            // not promise.
            corner.position +=
                Vec3{random.Range(-amount, amount), random.Range(-amount, amount), random.Range(-amount, amount)};
        }
    }
}

// The middle of the bounding box, not the mean of the corners, so a finely divided side does not
// pull it over. It needs at least one corner.
Vec3 CentreOf(const SolidShape& shape)
{
    Vec3 min(Math::Infinity), max(-Math::Infinity);
    for (const Solids::Face& face : shape.faces) {
        for (const Solids::Corner& corner : face) {
            min = glm::min(min, corner.position);
            max = glm::max(max, corner.position);
        }
    }
    return Math::TransformPoint(shape.orientation, (min + max) / 2.f);
}

using Placements = std::vector<Mat4>;

/// Each entry is [x, z], [x, y, z], or that followed by a turn and a scale.
Placements ReadPlaces(const ContentNode& node)
{
    Placements places;
    for (const ContentNode& item : node.Items()) {
        const auto numbers = Numbers(item, 2, 5);
        // A turn or a scale needs the height written out: [2, 0, 5, 90, 1.5] stands at x 2 and z
        // 5, turned by 90 degrees and half as large again.
        const Vec3 position = numbers.size() == 2 ? Point(item) : Vec3(numbers[0], numbers[1], numbers[2]);
        places.push_back(Math::Compose(position, Math::Euler(0, numbers.size() > 3 ? numbers[3] : 0, 0),
                                       Vec3(numbers.size() > 4 ? numbers[4] : 1)));
    }
    return places;
}

/// A sunflower's spiral, shaken a little: even, without looking planted.
Placements ReadScatter(const ContentNode& node)
{
    node.AllowKeys({"count", "radius", "hole", "scale", "seed"});
    constexpr float GOLDEN_ANGLE = 2.39996f;
    const int count = Count(node.Required("count"), 1, 1, MOST_COPIES);
    const Vec2 radii = Pair(node.Required("radius"));
    // Squared because the spiral below shares out area, not distance. A `hole` of 0.5 leaves a
    // quarter of the area empty, and the copies then start about halfway out.
    const float hole = std::pow(node["hole"].Or(0.f), 2.f);
    const Vec2 scale = node["scale"] ? Pair(node["scale"]) : Vec2(0.8f, 1.2f);
    // The layout depends on the seed and on the order of the draws, so a draw added or moved below
    // rearranges every scatter.
    RandomSource random(node["seed"].Or(1));
    const float start = random.Range(0.f, 2 * Math::Pi);

    Placements places;
    for (int i = 0; i < count; ++i) {
        // Area grows with the square of the distance, so the root spreads the copies evenly
        // instead of crowding them in the middle.
        const float distance = std::sqrt(Math::Lerp(hole, 1, (i + random.Range(0.1f, 0.9f)) / count));
        // The shake shrinks as the distance grows, from 0.8 radians for the first copy to 0.08 for
        // the hundredth, so that outer copies do not stray further than inner ones.
        const float angle = start + i * GOLDEN_ANGLE + random.Range(-0.8f, 0.8f) / std::sqrt(i + 1.f);
        const Quat turn = Math::Euler(0, random.Range(0.f, 360.f), 0);
        places.push_back(Math::Compose(Vec3(std::sin(angle) * radii.x, 0, std::cos(angle) * radii.y) * distance, turn,
                                       Vec3(random.Range(scale.x, scale.y))));
    }
    return places;
}

Placements ReadAlong(const ContentNode& node)
{
    node.AllowKeys({"points", "every", "curve", "closed"});
    const bool closed = node["closed"].Or(false);
    std::vector<Vec3> points = Points(node.Required("points"), node, closed);
    // Repeating the first point turns the closing stretch into one like the others.
    if (closed)
        points.push_back(points.front());
    // Holds the length of the path up to each point, so the last entry is the whole length.
    std::vector<float> distances{0};
    for (size_t i = 1; i < points.size(); ++i)
        distances.push_back(distances.back() + Math::Distance(points[i - 1], points[i]));

    // `every` is a wish that bends to fit whole gaps. A path of 10 with `every` 3 gets 3 gaps of
    // 3.33, and so 4 copies.
    const int gaps =
        std::clamp(Math::RoundToInt(distances.back() / node.Required("every").As<float>()), 1, MOST_COPIES);
    Placements places;
    size_t next = 1;
    // A closed path needs no copy at its end, which is where the first one stands.
    for (int i = 0; i < gaps + (closed ? 0 : 1); ++i) {
        const float distance = distances.back() * i / gaps;
        // The distances rise from copy to copy, so `next` can move on from where it was. It stops
        // at the last point even if rounding puts a distance past it.
        while (next + 1 < points.size() && distances[next] < distance)
            ++next;
        const Vec3 from = points[next - 1], to = points[next];
        // Copies face along their stretch of the path, with the slope taken out so that they stay
        // upright.
        places.push_back(
            Math::Compose(Math::Lerp(from, to, Math::InverseLerp(distances[next - 1], distances[next], distance)),
                          Math::LookRotation((to - from) * Vec3(1, 0, 1)), Math::One));
    }
    return places;
}

Placements ReadRepeat(const ContentNode& node)
{
    node.AllowKeys({"count", "step", "turn", "scale"});
    const Mat4 step = Math::Compose(Triple(node["step"]), Turn(node["turn"]), Triple(node["scale"], 1));
    Placements places{Mat4(1)};
    // Each step applies in the space of the copy before, so turns curl the row and scales
    // compound: 0.9 gives 1, 0.9, 0.81. The count includes the first copy, which is not moved.
    for (int left = Count(node.Required("count"), 1, 1, MOST_COPIES); left > 1; --left)
        places.push_back(places.back() * step);
    return places;
}

// A plain number is the count. These matrices only turn, so the ring's radius has to come from
// `at`, which is applied before.
Placements ReadRing(const ContentNode& node)
{
    if (node.IsMap())
        node.AllowKeys({"count", "axis", "arc"});
    const int count = Count(node.IsMap() ? node.Required("count") : node, 1, 1, MOST_COPIES);
    const Solids::Arc arc = node.IsMap() ? ArcOf(node) : Solids::Arc();
    Vec3 axis(0);
    axis[node.IsMap() ? AxisIndex(node["axis"]) : 1] = 1;
    // A full circle is divided by the count, or the last copy would land on the first. An open arc
    // has copies at both ends, so 4 over 0 to 90 stand at 0, 30, 60 and 90. The floor of 1 spares
    // a single copy a division by zero.
    const float step = (arc.to - arc.from) / static_cast<float>(arc.IsFull() ? count : std::max(count - 1, 1));
    Placements places;
    for (int i = 0; i < count; ++i)
        places.push_back(glm::mat4_cast(Math::AngleAxis(arc.from + step * i, axis)));
    return places;
}

Placements ReadMirror(const ContentNode& node)
{
    Placements places{Mat4(1)};
    for (char letter : node.Text()) {
        Vec3 scale(1);
        scale[AxisIndex(node.WithText({letter}))] = -1;
        // Goes through a copy of the list, since adding to a vector while walking it would break
        // the loop. Each letter doubles the list: "xz" gives the original, both mirrored ones and
        // the one mirrored twice.
        for (const Mat4& place : Placements(places))
            places.push_back(Scaled(scale) * place);
    }
    return places;
}

} // namespace

FewerSides::FewerSides()
{
    ++fewerSidesDepth;
}

FewerSides::~FewerSides()
{
    --fewerSidesDepth;
}

bool IsShapeKey(std::string_view key)
{
    // Options that the shape readers share, together with `rough` and `center`, which `ReadShape`
    // handles itself.
    static const std::set<std::string_view> measures = {
        "round",     "taper", "sides",  "rings",  "arc",   "axis",  "height", "flare",  "curve", "grow",
        "thickness", "width", "closed", "radius", "reach", "depth", "rough",  "center", "open"};
    return SHAPES.contains(key) || measures.contains(key);
}

SolidShape ReadShape(const ContentNode& solid)
{
    const auto isShape = [](const ContentNode::Entry& entry) { return SHAPES.contains(entry.first); };
    // The count comes first, which guarantees that the search below finds an entry.
    if (std::ranges::count_if(solid.Entries(), isShape) != 1)
        solid.Fail("a solid needs exactly one shape, such as box or ball");
    const auto& [kind, value] = *std::ranges::find_if(solid.Entries(), isShape);
    SolidShape shape = SHAPES.at(kind)(value, solid);
    // Roughened before centring, so that the centre is taken from the corners where they end up.
    if (solid["rough"])
        Roughen(shape.faces, solid["rough"].As<float>());
    // Without faces the bounds would stay infinite, so an empty shape is left where it is.
    if (solid["center"].Or(false) && !shape.faces.empty())
        shape.orientation = Moved(-CentreOf(shape)) * shape.orientation;
    return shape;
}

bool IsPlacementKey(std::string_view key)
{
    // The same keys that `ReadPlacements` reads, so a new one belongs in both.
    static const std::set<std::string_view> keys = {"at",    "turn",   "scale", "places", "scatter",
                                                    "along", "repeat", "ring",  "mirror"};
    return keys.contains(key);
}

std::vector<Mat4> ReadPlacements(const ContentNode& solid)
{
    // `turn` and `scale` act first, about the solid's own origin, before any key moves it.
    Placements places{Math::Compose({}, Turn(solid["turn"]), Triple(solid["scale"], 1))};
    const auto copy = [&](std::string_view key, Placements (*read)(const ContentNode&)) {
        if (!solid[key])
            return;
        Placements copies;
        // The new matrix stands on the left, so each key moves everything built so far as a whole.
        // An absent key changes nothing.
        for (const Mat4& outer : read(solid[key])) {
            for (const Mat4& inner : places)
                copies.push_back(outer * inner);
        }
        // Each key is limited by itself, but their product is not: a repeat of 50 in a ring of 50
        // makes 2500 and fails here.
        if (copies.size() > MOST_COPIES)
            solid.Fail("this makes too many copies");
        places = std::move(copies);
    };

    // The first four spread copies out from `at`; the last two carry `at` around the origin.
    copy("repeat", ReadRepeat);
    copy("scatter", ReadScatter);
    copy("along", ReadAlong);
    copy("places", ReadPlaces);
    copy("at", [](const ContentNode& node) { return Placements{Moved(Point(node))}; });
    // After `at`, so that `at` [3, 0] with a ring of 4 sets four copies around the origin, each 3
    // away from it.
    copy("ring", ReadRing);
    // Comes last, so that it reflects whole rings and rows and not just the single solid.
    copy("mirror", ReadMirror);
    return places;
}

} // namespace Platform
