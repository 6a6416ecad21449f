/*
 * Builds a lookalike of a template or scene, measures it, and places a camera and a floor to suit.
 * A scene is first wrapped as a template, so both kinds go through StageTemplate and CopyLooks.
 * BoundsOf then gives the world-space box that AimCamera and AddFloor work from, so staging has to
 * come first.
 */
#include "tools/preview/Studio.h"

#include "platform/content/ContentPack.h"
#include "platform/content/Resources.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"

namespace Preview {

namespace {

constexpr float LARGEST_SUBJECT = 600;

template <class T>
void CopyComponents(const SceneObject& original, SceneObject& copy)
{
    for (const Handle<T>& component : original.GetComponents<T>())
        Ref::To(*copy.AddComponent<T>()).CopyFrom(Ref::To(*component));
}

Handle<SceneObject> CopyLooks(const SceneObject& original, Handle<SceneObject> parent, bool showAll)
{
    const auto copy = SceneObject::Create(original.Name(), parent);
    // Held inactive until its components and children are in place, then switched on whatever the
    // original's state, which is how showAll reveals hidden objects.
    copy->SetActive(false);
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalRotation(original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    CopyComponents<Model>(original, *copy);
    CopyComponents<MeshRenderer>(original, *copy);
    CopyComponents<Light>(original, *copy);
    for (const Handle<SceneObject>& child : original.Children()) {
        // Skipping an inactive child drops its whole subtree. The root is copied even if inactive.
        if (showAll || child->IsActive())
            CopyLooks(*child, copy, showAll);
    }
    copy->SetActive(true);
    return copy;
}

} // namespace

Handle<SceneObject> StageTemplate(std::string_view path, bool showAll)
{
    const Handle<SceneObject> original = Resources::LoadTemplate(path);
    if (!original)
        throw std::runtime_error(fmt::format("There is no template '{}'", path));
    return CopyLooks(*original, {}, showAll);
}

Handle<SceneObject> StageScene(std::string_view name, bool showAll)
{
    const std::string path = fmt::format("scenes/{}", name);
    const std::optional<std::string> objects = ContentPack::Read(path + ".yaml");
    if (!objects)
        throw std::runtime_error(fmt::format("There is no scene '{}'", name));
    // Read as a template, none of its hooks run. A fault's line number is one too high.
    ContentPack::Provide(path + " (preview).yaml", "children:\n" + *objects);
    return StageTemplate(path + " (preview)", showAll);
}

Bounds BoundsOf(const SceneObject& subject)
{
    // Empty until a vertex counts, so the box starts at a real point and not at the origin.
    std::optional<Bounds> all;
    for (const Handle<Drawable>& drawable : subject.GetComponentsInChildren<Drawable>()) {
        std::vector<Piece> pieces;
        drawable->ListPieces(pieces);
        for (const Piece& piece : pieces) {
            for (const Vertex& vertex : piece.triangles->vertices) {
                const Vec3 point = drawable->Owner().ToWorldPoint(vertex.position);
                // The distance is from the world origin and judged per vertex, so a huge mesh
                // still contributes its near part.
                if (Math::Length(point) > LARGEST_SUBJECT)
                    continue;
                if (!all)
                    all = Bounds{point};
                all->Include(point);
            }
        }
    }
    return all.value_or(Bounds{.size = Math::One});
}

Handle<Camera> AimCamera(const Viewpoint& viewpoint, const Bounds& subject)
{
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->isMain = true;
    camera->fieldOfView = viewpoint.fieldOfView;

    const Quat turn = Math::Euler(viewpoint.pitch, viewpoint.yaw, 0);
    const Vec2 slope = Vec2(camera->Aspect(), 1) * std::tan(viewpoint.fieldOfView * Math::DegToRad / 2);
    float fitting = 0;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner =
            glm::conjugate(turn) * (subject.Extents() * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
        // A corner lies distance + z ahead of the camera, so it is in view once |y| <= slope.y *
        // (distance + z). At a field of view of 30, slope.y is about 0.268, and a corner at y 1, z
        // -1 needs 1 / 0.268 + 1, about 4.73. The largest need wins.
        fitting = std::max({fitting, std::abs(corner.x) / slope.x - corner.z, std::abs(corner.y) / slope.y - corner.z});
    }
    const float distance = viewpoint.distance.value_or(fitting);
    camera->nearClip = distance / 20;
    camera->farClip = distance * 20;
    camera->Owner().SetPositionAndRotation(viewpoint.target.value_or(subject.center) - turn * Math::Forward * distance,
                                           turn);
    return camera;
}

Handle<SceneObject> AddFloor(const Bounds& subject)
{
    constexpr Color SQUARES[] = {Color::FromRgb(0xCFE3D4), Color::FromRgb(0xC4DACA)};
    // A size of (3, 0, 4) has length 5, so 7.5 rounds up to 8 and the floor is 16 by 16 squares.
    // The cap holds it to 160 by 160.
    const int reach = std::min(Math::CeilToInt(Math::Length(subject.size) * 1.5f), 80);
    MeshData data{.subMeshes = {{}}};
    for (int x = -reach; x < reach; ++x) {
        for (int z = -reach; z < reach; ++z) {
            // Indices go in before the vertices, while the count is still the index of the
            // square's first corner.
            for (int corner : {0, 1, 2, 0, 2, 3})
                data.subMeshes[0].push_back(static_cast<int>(data.positions.size()) + corner);
            data.positions.insert(data.positions.end(), {{x, 0, z}, {x, 0, z + 1}, {x + 1, 0, z + 1}, {x + 1, 0, z}});
            // The & gives 0 or 1 for negative sums too, where % could give -1.
            data.colors.insert(data.colors.end(), 4, SQUARES[(x + z) & 1]);
        }
    }
    const auto floor = SceneObject::Create("Floor");
    // Rounding keeps the square edges on whole units, and the small drop keeps the floor from
    // coinciding with surfaces at y 0 or at the subject's lowest point.
    floor->SetPosition(
        {std::round(subject.center.x), std::min(subject.Min().y, 0.f) - 0.01f, std::round(subject.center.z)});
    floor->AddComponent<MeshRenderer>()->SetMesh(Asset::Create<Mesh>(std::move(data)));
    return floor;
}

} // namespace Preview
