/*
 * Turns the tool's settings into a surface in the edited scene. An edit marks the tool dirty, and
 * the next `Tick` rebuilds the mesh from the format's data, then moves the object into the ad
 * group with that format's texture id. Groups are found by searching the scene each time, not
 * remembered, so changes made to them by hand are picked up. Snapping is separate: it uses the
 * mesh already built and changes only the object's position.
 */
#include "campaign/presentation/ads/OrbiqInGameAdTool.h"

#include "campaign/client/geometry/MeshUtils.h"
#include "campaign/client/textures/TextureUtils.h"
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdGroup.h"
#include "platform/content/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"

namespace VantrixOrbiqSDK {
namespace {

using Tool = OrbiqInGameAdTool;

// By format.
constexpr std::array DefaultTextureIds{"OrbiqInGameAdTool_Landscape", "OrbiqInGameAdTool_Portrait",
                                       "OrbiqInGameAdTool_Square"};
// The order must follow `OrbiqInGameAdFormat`, whose value is the index into these tables:
// Landscape 0, Portrait 1, Square 2. Custom has no entry and must be handled before a lookup.
constexpr std::array DefaultPreviewMaterialResourcePaths{"OrbiqInGameAds/OrbiqInGameAdToolMaterial_Landscape",
                                                         "OrbiqInGameAds/OrbiqInGameAdToolMaterial_Portrait",
                                                         "OrbiqInGameAds/OrbiqInGameAdToolMaterial_Square"};
constexpr std::array DefaultAdGroupMaterialResourcePaths{"OrbiqInGameAds/OrbiqInGameAdMaterialDefault_Landscape",
                                                         "OrbiqInGameAds/OrbiqInGameAdMaterialDefault_Portrait",
                                                         "OrbiqInGameAds/OrbiqInGameAdMaterialDefault_Square"};

/// How far to the side of straight ahead a surface may lie, in degrees.
constexpr float MaxSnapAngle = 45;

Handle<Texture> MainTextureOf(Handle<Material> material)
{
    return material ? material->GetTexture(Material::MAIN_TEXTURE) : nullptr;
}

} // namespace

void Tool::FormatData::Describe(Type<FormatData>& type)
{
    type.Field("PreviewMaterial", &FormatData::PreviewMaterial);
    type.Field("TextureId", &FormatData::TextureId);
    type.Setter<std::array<int, 4>>("TextureRegion", [](FormatData& format, const std::array<int, 4>& region) {
        format.TextureRegion = {region[0], region[1], region[2], region[3]};
    });
    type.Copied(&FormatData::TextureRegion);
}

void Tool::Describe(Type<Tool>& type)
{
    type.Field("_format", &Tool::_format);
    type.Field("_customFormatData", &Tool::_customFormatData);
    type.Field("_size", &Tool::_size);
    type.Field("_radius", &Tool::_radius);
    type.Field("_angle", &Tool::_angle);
    type.Field("_smoothness", &Tool::_smoothness);
    type.Field("_bend", &Tool::_bend);
    type.Field("_maxSnapToSurfaceDistance", &Tool::_maxSnapToSurfaceDistance);
    type.Field("_snapToSurfaceOffset", &Tool::_snapToSurfaceOffset);
}

void Tool::Tick()
{
    // Clearing the mark first makes several edits between two frames cost one rebuild. Outside
    // editing the mark is never set, so a running game stops here.
    if (!std::exchange(_dirty, false))
        return;
    RebuildMesh();
    RefreshAdGroup(GetFormatData());
}

void Tool::Destroyed()
{
    // When a running game unloads the object, its groups must stay as they were saved.
    if (!IsAllowed())
        return;
    DestroyNow(_mesh);
    // The list is a copy, so `Leave` may destroy a group while the loop runs.
    for (const Handle<OrbiqInGameAdGroup> group : GetGroupsInScene())
        if (group && IsIn(*group))
            Leave(*group);
}

// The mesh

Tool::FormatData Tool::GetFormatData() const
{
    if (_format == OrbiqInGameAdFormat::Custom)
        return _customFormatData;

    const auto index = static_cast<size_t>(_format);
    FormatData format{Resources::Load<Material>(DefaultPreviewMaterialResourcePaths.at(index)), true,
                      DefaultTextureIds.at(index)};
    // A built-in format shows its whole preview texture. Without one the region stays as it was
    // default-made, and `GetExtents` copes with an empty region.
    if (const Handle<Texture> preview = MainTextureOf(format.PreviewMaterial))
        format.TextureRegion = {0, 0, preview->Width(), preview->Height()};
    return format;
}

Vec2 Tool::GetSize(float aspectRatio, float size)
{
    // The longer side gets `size`: an aspect ratio of 2 with size 5 gives 5 by 2.5, and a ratio of
    // 0.5 gives 2.5 by 5.
    return aspectRatio >= 1 ? Vec2(size, size / aspectRatio) : Vec2(aspectRatio * size, size);
}

Vec2 Tool::GetExtents(const FormatData& format) const
{
    // At least one pixel each way, so that an empty region gives a square instead of a division by
    // zero. The result is half the surface: a 128 by 128 region at size 5 gives 2.5 by 2.5.
    const Vec2 region(std::max(format.TextureRegion.width, 1), std::max(format.TextureRegion.height, 1));
    return GetSize(region.x / region.y, _size / 2);
}

void Tool::RebuildMesh()
{
    const FormatData format = GetFormatData();
    const Handle<Texture> preview = MainTextureOf(format.PreviewMaterial);
    const Vec4 uvRegion =
        preview ? TextureUtils::ConvertToUVRegion(preview->Size(), format.TextureRegion) : Vec4(0, 0, 1, 1);

    // The renderer and the collider share this one mesh, so both must be given the new one after
    // the old is destroyed.
    DestroyNow(_mesh);
    _mesh = MeshUtils::CreateBentMesh(GetExtents(format), uvRegion, _radius, _angle, _smoothness, GetBendDirection());
    const auto renderer = Owner().GetOrAddComponent<MeshRenderer>();
    renderer->SetMesh(_mesh);
    renderer->SetMaterial(format.PreviewMaterial);
    Owner().GetOrAddComponent<MeshCollider>()->mesh = _mesh;
}

Tool::TrySnapToSurfaceResult Tool::TrySnapToSurface()
{
    const Handle<Mesh> mesh = Owner().GetOrAddComponent<MeshRenderer>()->GetMesh();
    if (!mesh)
        return TrySnapToSurfaceResult::MissingMesh;

    // Entry 0 stays zero, which is the object's own origin, and the corners of the bounds fill the
    // rest. The origin is therefore tried first, and the first acceptable hit wins.
    std::array<Vec3, 1 + MathUtils::BoxCornerCount> localOrigins{};
    MathUtils::GetBoundsCorners(mesh->LocalBounds(), localOrigins, 1);
    const Vec2 extents = GetExtents(GetFormatData());
    const float radius = _size * std::max(extents.x, extents.y);
    const Vec3 direction = Owner().Forward();

    for (const Vec3& localOrigin : localOrigins) {
        // The sphere starts one radius behind the origin, so its front begins at the origin
        // itself.
        const Vec3 origin = Owner().ToWorldPoint(localOrigin);
        const auto hit =
            Physics::SphereCast({origin - direction * radius, direction}, radius, _maxSnapToSurfaceDistance);
        // A wide sphere can touch things far to the side. A point 10 ahead and 5 aside lies at
        // about 27 degrees and is taken; 10 ahead and 12 aside is about 50 and is refused.
        if (hit && Math::Angle(hit->point - origin, direction) <= MaxSnapAngle) {
            // The object itself moves to the hit point, even when a corner found it. The offset
            // lifts it off the surface along the normal, and its rotation is kept.
            Owner().SetPosition(hit->point + Math::Normalize(hit->normal) * _snapToSurfaceOffset);
            return TrySnapToSurfaceResult::Success;
        }
    }
    return TrySnapToSurfaceResult::SurfaceNotFound;
}

// The groups

void Tool::RefreshAdGroup(const FormatData& format)
{
    bool isInItsGroup = false;
    for (const Handle<OrbiqInGameAdGroup> group : GetGroupsInScene()) {
        if (!group || !IsIn(*group))
            continue;
        // A changed texture id takes the object out of its old group here, before it joins another
        // below, so it is not listed under both ids.
        if (group->TextureId == format.TextureId)
            isInItsGroup = true;
        else
            Leave(*group);
    }
    if (!isInItsGroup)
        FindOrCreateGroup(format.TextureId)->Ads.push_back(Owner().GetOrAddComponent<OrbiqInGameAd>());
}

std::vector<Handle<OrbiqInGameAdGroup>> Tool::GetGroupsInScene() const
{
    // Inactive groups count too, or a second group with the same id would be made beside a hidden
    // one. Groups of other open scenes are left out.
    auto groups = Scenes::FindComponents<OrbiqInGameAdGroup>(EInactive::INCLUDE);
    std::erase_if(groups, [this](const auto& group) { return group->Owner().SceneName() != Owner().SceneName(); });
    return groups;
}

Handle<OrbiqInGameAdGroup> Tool::FindOrCreateGroup(const std::string& textureId) const
{
    for (const Handle<OrbiqInGameAdGroup> group : GetGroupsInScene())
        if (group->TextureId == textureId)
            return group;

    // An object that leaves its parent for the root stays in that parent's scene.
    const Handle<SceneObject> object = SceneObject::Create("AdGroup_" + textureId, &Owner().Root());
    object->SetParent(nullptr, EKeep::LOCAL_POSE);
    const auto group = object->AddComponent<OrbiqInGameAdGroup>();
    group->TextureId = textureId;
    // A custom format has no default material, so its group keeps the one it was created with.
    if (_format != OrbiqInGameAdFormat::Custom)
        group->Material =
            Resources::Load<Material>(DefaultAdGroupMaterialResourcePaths.at(static_cast<size_t>(_format)));
    return group;
}

bool Tool::IsIn(const OrbiqInGameAdGroup& group) const
{
    // Compares owners, since the tool and the ad are different components of one object. Empty
    // entries are skipped here and stay in the list when the object leaves.
    return std::ranges::any_of(group.Ads, [this](const auto& ad) { return ad && &ad->Owner() == &Owner(); });
}

void Tool::Leave(OrbiqInGameAdGroup& group) const
{
    std::erase_if(group.Ads, [this](const auto& ad) { return ad && &ad->Owner() == &Owner(); });
    if (group.Ads.empty())
        DestroyNow(&group.Owner());
}

} // namespace VantrixOrbiqSDK
