/*
 * Turns a model file into a shape: pieces of triangles by part and layer, tint slots, and settings
 * such as the blob's radius. A file is first laid over the one it is `like`; then its solids are
 * read recursively, through groups and included models, with a Scope that carries paints, colour
 * and depth downwards. ShapeBuilder places the results in parts, shades them near the ground and
 * makes one piece of each layer. ReadModel does all this twice, the second time with fewer sides,
 * to give pieces a cheaper far version.
 */
#include "platform/render/models/ModelReader.h"

#include "platform/render/Palette.h"
#include "platform/render/models/Simplify.h"
#include "platform/render/models/SolidPaint.h"

namespace Platform {

namespace {

constexpr int DEEPEST_NESTING = 16;
/// Walls are this much darker at the ground, and have their own colour from this height up.
constexpr float BASE_SHADE = 0.2f;
constexpr float BASE_HEIGHT = 1;

/// What a solid's entry is read in.
struct Scope {
    Paints paints;
    /// The colour of the enclosing group, for solids without their own.
    ContentNode color;
    int depth = 0;
};

void Append(Layers& to, const Layers& from, const Mat4& matrix = Mat4(1))
{
    for (const auto& [layer, triangles] : from)
        to[layer].Append(triangles, matrix);
}

ContentNode LoadNamed(const ContentNode& path, int depth)
{
    // Chains of `like` and nested `model` entries are both counted, each from 0. Depths 0 to 16
    // pass, so the eighteenth load in a chain fails.
    if (depth > DEEPEST_NESTING)
        path.Fail("this model contains itself");
    const ContentNode file = ContentNode::Load(path.Text());
    if (!file)
        path.Fail(fmt::format("there is no model '{}'", path.Text()));
    return file;
}

/// Entries of both, those of `over` winning; lists are joined.
ContentNode Merged(const ContentNode& base, const ContentNode& over, int levels)
{
    // With the two levels that Resolved gives, the solids of both files are joined, while colours,
    // tints and parts are matched by name. A part that both have comes whole from `over`, its
    // solids included.
    if (base.IsList() && over.IsList() && levels > 0) {
        std::vector<ContentNode> items(base.Items().begin(), base.Items().end());
        items.insert(items.end(), over.Items().begin(), over.Items().end());
        return over.WithItems(std::move(items));
    }
    if (!base.IsMap() || !over.IsMap() || levels == 0)
        return over;
    // Entries of the base keep their places and new ones follow. The order matters later: it
    // numbers the tints, and a part must come after its parent.
    std::vector<ContentNode::Entry> entries(base.Entries().begin(), base.Entries().end());
    for (const auto& [key, value] : over.Entries()) {
        const auto found = std::ranges::find(entries, key, &ContentNode::Entry::first);
        if (found == entries.end())
            entries.emplace_back(key, value);
        else
            found->second = value.IsList() && key != "solids" ? value : Merged(found->second, value, levels - 1);
    }
    return over.WithEntries(std::move(entries));
}

/// The file, over the one that it is `like`.
ContentNode Resolved(const ContentNode& file, int depth)
{
    file.AllowKeys(
        {"type", "like", "colors", "tints", "scale", "solids", "parts", "blob", "blobOnGround", "portrait", "clips"});
    if (!file["like"])
        return file;
    return Merged(Resolved(LoadNamed(file["like"], depth), depth + 1), file, 2);
}

// The span may view the node itself, so the node has to outlive it. An absent node counts as one
// entry, an empty list as none.
std::span<const ContentNode> OneOrMany(const ContentNode& node)
{
    return node.IsList() ? node.Items() : std::span(&node, 1);
}

/// Names that are set already stay: the including model has the last word.
void AddColors(const ContentNode& file, Paints& paints)
{
    for (const auto& [name, choices] : file["tints"].Entries()) {
        if (OneOrMany(choices).empty())
            choices.Fail("a tint needs a colour");
        paints.byName.try_emplace(name, Paint{Palette::Read(OneOrMany(choices).front())});
    }
    for (const auto& [name, color] : file["colors"].Entries())
        paints.byName.try_emplace(name, paints.Read(color));
}

Mat4 ScaleOf(const ContentNode& file)
{
    return Math::Compose({}, Math::Identity, Vec3(file["scale"].Or(1.f)));
}

const Mat4 MIRROR_X{glm::mat3(Math::Left, Math::Up, Math::Forward)};

Layers ReadSolids(const ContentNode& solids, const Scope& scope);

/// Another model at rest, as one lump.
Layers ReadIncluded(const ContentNode& solid, const Scope& outer)
{
    const ContentNode file = Resolved(LoadNamed(solid["model"], outer.depth), 0);
    // Starts fresh, so that the outer model's plain colours do not leak in by name. Whoever sets a
    // name first wins: the solid's `colors`, then the outer tints, then the outer colour as
    // "main", and last the included file itself.
    Scope scope{.depth = outer.depth + 1};
    for (const auto& [name, color] : solid["colors"].Entries())
        scope.paints.byName[name] = outer.paints.Read(color);
    // A tint keeps its slot number in the outer model, so a tint of the same name in the included
    // one follows it.
    for (const auto& [name, paint] : outer.paints.byName) {
        if (paint.tint)
            scope.paints.byName.try_emplace(name, paint);
    }
    if (outer.color)
        scope.paints.byName.try_emplace("main", outer.paints.Read(outer.color));
    AddColors(file, scope.paints);

    const Mat4 scale = ScaleOf(file);
    Layers layers;
    Append(layers, ReadSolids(file["solids"], scope), scale);
    // Solids of parts are written in the model's coordinates, not from their pivot, so at rest
    // pivots and parents can be ignored.
    for (const auto& [name, part] : file["parts"].Entries()) {
        const Layers solids = ReadSolids(part["solids"], scope);
        Append(layers, solids, scale);
        if (part["twin"])
            Append(layers, solids, scale * MIRROR_X);
    }
    return layers;
}

void CheckKeys(const ContentNode& solid)
{
    if (!solid.IsMap())
        solid.Fail("a solid is a map, such as {box: 1, color: coral}");
    // A solid with both `model` and `group` is refused below, since `group` does not fit a model.
    const bool isCompound = solid["model"] || solid["group"];
    for (const auto& [key, value] : solid.Entries()) {
        const bool fits = isCompound
                              ? key == "color" || (solid["model"] ? key == "model" || key == "colors" : key == "group")
                              : IsShapeKey(key) || IsPaintKey(key);
        if (!fits && !IsPlacementKey(key))
            value.Fail(fmt::format("this solid cannot have '{}'", key));
    }
}

Layers ReadSolid(const ContentNode& solid, const Scope& outer)
{
    CheckKeys(solid);
    const ContentNode colors = solid["color"] ? solid["color"] : outer.color;
    std::vector<Layers> versions;
    for (const ContentNode& color : OneOrMany(colors)) {
        const Scope scope{outer.paints, color, outer.depth};
        versions.push_back(solid["model"]   ? ReadIncluded(solid, scope)
                           : solid["group"] ? ReadSolids(solid["group"], scope)
                                            : PaintSolid(ReadShape(solid), solid, color, scope.paints));
    }
    // Happens only for an empty list, with which the remainder below would divide by zero. Without
    // any colour there is still one version.
    if (versions.empty())
        colors.Fail("this list needs a colour");

    Layers layers;
    // Copies take the versions in turn: two colours over five places give first, second, first,
    // second, first.
    for (size_t copy = 0; const Mat4& place : ReadPlacements(solid))
        Append(layers, versions[copy++ % versions.size()], place);
    return layers;
}

Layers ReadSolids(const ContentNode& solids, const Scope& scope)
{
    // An absent list is allowed and gives nothing, as in a model made of parts alone.
    if (solids && !solids.IsList())
        solids.Fail("this must be a list of solids");
    Layers layers;
    for (const ContentNode& solid : solids.Items())
        Append(layers, ReadSolid(solid, scope));
    return layers;
}

/// Darkens the foot of whatever stands on the ground, and drops the undersides that lie on it.
void Ground(TriangleList& triangles, bool staysDown)
{
    for (Vertex& vertex : triangles.vertices) {
        // A wall's corner at height 0 gets a shade of 0.2, which leaves 0.8 of its red and green
        // and 0.85 of its blue. At height 0.5 the shade is 0.1. From 1 up, and on level surfaces,
        // it is 0.
        const float lowness = 1 - Math::Clamp01(std::abs(vertex.position.y) / BASE_HEIGHT);
        const float steepness = 1 - std::abs(vertex.Normal().y);
        const float shade = BASE_SHADE * lowness * steepness * (vertex.glow ? 0 : 1);
        vertex.color = Rgba::From(vertex.color.ToColor() * Color{1 - shade, 1 - shade, 1 - shade * 0.75f});
    }
    // Only part 0 loses its undersides, for other parts may move and show them. The limit on the
    // normal lets a surface tilt by about 11 degrees.
    const auto isUnderside = [&](uint32_t index) {
        const Vertex& vertex = triangles.vertices[index];
        return staysDown && std::abs(vertex.position.y) < 0.01f && vertex.Normal().y < -0.98f;
    };
    std::vector<uint32_t> kept;
    for (size_t i = 0; i < triangles.indices.size(); i += 3) {
        const auto corners = std::span(triangles.indices).subspan(i, 3);
        if (!std::ranges::all_of(corners, isUnderside))
            kept.insert(kept.end(), corners.begin(), corners.end());
    }
    triangles.indices = std::move(kept);
}

// Good for one Build, which moves the shape out.
class ShapeBuilder {
public:
    explicit ShapeBuilder(const ContentNode& file) : _file(Resolved(file, 0)), _scale(ScaleOf(_file)) {}

    ModelAsset::Shape Build()
    {
        ReadTints();
        // The tints' names are taken by now, so the first choice that AddColors would give them
        // can apply only in included models.
        AddColors(_file, _scope.paints);
        AddPieces(0, ReadSolids(_file["solids"], _scope), _scale);
        for (const auto& [name, part] : _file["parts"].Entries())
            ReadPart(name, part);
        // The scale is the same on all axes, so one column tells it: a blob of 0.5 at scale 2
        // becomes 1.
        _shape.blobRadius = _file["blob"].Or(0.f) * _scale[0].x;
        _shape.blobOnGround = _file["blobOnGround"].Or(false);
        _shape.portraitAngles = _file["portrait"].Or(_shape.portraitAngles);
        _shape.clips = _file["clips"];
        return std::move(_shape);
    }

private:
    void ReadTints()
    {
        for (const auto& [name, choices] : _file["tints"].Entries()) {
            if (_shape.tints.size() == Tints().size())
                choices.Fail(fmt::format("a model has at most {} tints", Tints().size()));
            ModelAsset::TintSlot& slot = _shape.tints.emplace_back(name);
            for (const ContentNode& choice : OneOrMany(choices))
                slot.choices.push_back(Palette::Read(choice));
            // Numbers start at 1, because ReadIncluded takes 0 to mean no tint.
            _scope.paints.byName[name] = {Color::White, static_cast<uint8_t>(_shape.tints.size())};
        }
    }

    void ReadPart(const std::string& name, const ContentNode& node)
    {
        node.AllowKeys({"pivot", "parent", "twin", "solids"});
        const Layers solids = ReadSolids(node["solids"], _scope);
        const std::string parent = node["parent"].Or(std::string("root"));
        AddPart(name, parent, node, solids, _scale);
        if (!node["twin"])
            return;
        // The twin of a hand hangs on the twin of its arm.
        const ContentNode parentTwin = _file["parts"][parent]["twin"];
        // The same solids again with x reversed, and the pivot too: at scale 2, a pivot of (0.3,
        // 1, 0) gives (0.6, 2, 0) for the part and (-0.6, 2, 0) here.
        AddPart(node["twin"].Text(), parentTwin.Or(parent), node, solids, _scale * MIRROR_X);
    }

    void AddPart(const std::string& name, const std::string& parent, const ContentNode& node, const Layers& solids,
                 const Mat4& matrix)
    {
        auto& parts = _shape.parts;
        if (std::ranges::count(parts, name, &ModelAsset::Part::name) > 0)
            node.Fail(fmt::format("there is already a part '{}'", name));
        // A parent has to be listed already, so its index is smaller than the child's and parents
        // cannot form a ring.
        const auto found = std::ranges::find(parts, parent, &ModelAsset::Part::name);
        if (found == parts.end())
            node.Fail(fmt::format("there is no part '{}' before this one", parent));
        parts.push_back(
            {name, static_cast<int>(found - parts.begin()), Math::TransformPoint(matrix, node["pivot"].Or(Vec3(0)))});
        AddPieces(static_cast<int>(parts.size()) - 1, solids, matrix);
    }

    void AddPieces(int part, const Layers& solids, const Mat4& matrix)
    {
        // A copy, as a twin needs the same solids again. It is scaled before Ground runs, whose
        // heights are thus those of the finished model.
        Layers placed;
        Append(placed, solids, matrix);
        for (auto& [layer, triangles] : placed) {
            if (layer == ELayer::SOLID)
                Ground(triangles, part == 0);
            if (triangles.indices.empty())
                continue;
            _shape.pieces.push_back({
                .triangles = std::make_shared<TriangleList>(std::move(triangles)),
                .part = part,
                .shading = layer == ELayer::SOLID   ? EShading::LIT
                           : layer == ELayer::GLASS ? EShading::GLASS
                                                    : EShading::WATER,
                .transparent = layer == ELayer::WATER || layer == ELayer::GLASS,
            });
        }
    }

    // Stays above _scale: members are initialised in the order of their declaration, and the scale
    // is read from this.
    ContentNode _file;
    Mat4 _scale;
    Scope _scope;
    ModelAsset::Shape _shape;
};

/// How far the far version's surfaces may stray, as a share of the model's size. At the 150 pixels below which it is
/// drawn that is a few pixels, on the rims and fins that are folded away.
constexpr float FAR_ERROR = 0.04f;

/// Gives each piece the far version's, simplified, where that has the same pieces and saves something. Water and
/// glass keep their own: their corners carry more than a place and a colour.
void AddFarVersion(ModelAsset::Shape& shape, const ModelAsset::Shape& far)
{
    // Pieces are paired by their position in the list, so with different counts no pair can be
    // relied on.
    if (far.pieces.size() != shape.pieces.size())
        return;
    for (size_t i = 0; i < shape.pieces.size(); ++i) {
        Piece& piece = shape.pieces[i];
        const Piece& farPiece = far.pieces[i];
        if (farPiece.part != piece.part || farPiece.shading != piece.shading)
            continue;
        std::shared_ptr<const TriangleList> triangles = farPiece.triangles;
        if (piece.shading == EShading::LIT)
            triangles = std::make_shared<TriangleList>(Simplified(*triangles, FAR_ERROR));
        // Without a saving `far` stays empty, and WorldPass goes on drawing the near triangles.
        if (triangles->TriangleCount() < piece.triangles->TriangleCount())
            piece.far = triangles;
    }
}

} // namespace

ModelAsset::Shape ReadModel(const ContentNode& file)
{
    ModelAsset::Shape shape = ShapeBuilder(file).Build();
    // Works for as long as it lives, so the full shape has to be built before it and the far one
    // after. It needs a name, since a temporary would end with this line.
    const FewerSides fewer;
    AddFarVersion(shape, ShapeBuilder(file).Build());
    return shape;
}

} // namespace Platform
