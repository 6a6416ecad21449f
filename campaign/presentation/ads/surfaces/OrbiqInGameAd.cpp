/*
 * Puts one surface of an ad texture on a mesh and takes it off again. Created notes the original
 * material; Configure checks its input, sets the group's material unless overridden, measures the
 * mesh and then takes one of two ways. With transitions, the renderer gets a rebuilt mesh and
 * shader values shared through the static PropertyBlockInfos; without them, the texture goes
 * straight into the material. The tracker and the click handler are told last. Release undoes all
 * this and can be called repeatedly, or before any Configure.
 */
#include "campaign/presentation/ads/surfaces/OrbiqInGameAd.h"

#include "campaign/client/LogUtils.h"
#include "campaign/client/geometry/MeshUtils.h"
#include "campaign/client/objects/GameObjectUtils.h"
#include "campaign/client/textures/OrbiqTextureTransitionUtils.h"
#include "campaign/client/textures/TextureUtils.h"
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdClickHandler.h"
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdImpressionTracker.h"

namespace VantrixOrbiqSDK {
namespace {

constexpr std::string_view LogTag = "OrbiqInGameAd";
/// The coordinate channel in which the transition shader expects the surface's rectangle.
constexpr int RegionChannel = 3;

} // namespace

OrbiqInGameAd::PropertyBlockInfo::PropertyBlockInfo(OrbiqTextureTransitionType transitionType,
                                                    Handle<Texture> overlayTexture)
    : TransitionType(transitionType), OverlayTexture(overlayTexture)
{
    PropertyBlock.SetFloat("_Transition", static_cast<float>(transitionType));
    if (overlayTexture)
        PropertyBlock.SetTexture("_OverlayTex", overlayTexture);
    // Without an overlay no texture is set, and this value is what tells the shader so.
    PropertyBlock.SetFloat("_OverlayTexEnabled", overlayTexture ? 1 : 0);
}

void OrbiqInGameAd::Describe(Type<OrbiqInGameAd>& type)
{
    type.Field("SurfaceIndex", &OrbiqInGameAd::SurfaceIndex);
    type.Field("OverrideAdGroupMaterial", &OrbiqInGameAd::OverrideAdGroupMaterial);
    type.Field("MaterialIndex", &OrbiqInGameAd::MaterialIndex);
    type.Field("TransitionType", &OrbiqInGameAd::TransitionType);
    type.Field("OverlayTexture", &OrbiqInGameAd::OverlayTexture);
}

void OrbiqInGameAd::Created()
{
    _renderer = GetComponent<MeshRenderer>();
    if (_renderer) {
        // Kept beside the material because MaterialIndex is public and may change before Release
        // puts the material back.
        _defaultMaterialIndex = MaterialIndex;
        _defaultMaterial = GetMaterial(MaterialIndex);
    }
    ImpressionTracker();
    ClickHandler();
}

Handle<OrbiqInGameAdImpressionTracker> OrbiqInGameAd::ImpressionTracker()
{
    return GameObjectUtils::EnsureComponent(&Owner(), _impressionTracker);
}

Handle<OrbiqInGameAdClickHandler> OrbiqInGameAd::ClickHandler()
{
    return GameObjectUtils::EnsureComponent(&Owner(), _clickHandler);
}

void OrbiqInGameAd::SetActiveAdAsset(const AdAssetPtr& asset)
{
    ImpressionTracker()->UpdateActiveAdAsset(asset);
    ClickHandler()->Configure(asset);
}

void OrbiqInGameAd::Configure(const AdTexturesPtr& adTextures, Handle<Material> adGroupMaterial)
{
    if (!CanShow(adTextures))
        return;
    // With the override this is null when MaterialIndex is out of range, and Configure stops
    // before it has changed anything.
    const Handle<Material> material = OverrideAdGroupMaterial ? GetMaterial(MaterialIndex) : adGroupMaterial;
    if (!material)
        return Log::Warning("Material is null.");
    if (!OverrideAdGroupMaterial)
        SetMaterial(MaterialIndex, adGroupMaterial);

    const Handle<Mesh> mesh = _renderer->GetMesh();
    _approximateCubeSideFlags = MeshUtils::ApproximateCubeSideFlags(mesh, ApproximateCubeSideFlagsMaxAngleDifference);
    _localBounds = mesh->LocalBounds();
    MathUtils::GetBoundsCorners(_localBounds, LocalBoundsCorners);

    const AdSurfacePtr surface = adTextures->GetSurface(SurfaceIndex);
    const Handle<Texture> texture = adTextures->TexturesWithAssets.front().Texture;
    _originalUVRegion =
        TextureUtils::ConvertToUVRegion(adTextures->TextureInfo->textureSize(), surface->textureRegion());
    _textureUVRegion = TextureUtils::ConvertToUVRegion(texture->Size(), surface->textureRegion());

    // The group's material must also have landed in the slot. It hasn't when the object keeps a
    // different material of its own, or when SetMaterial refused the index; the mesh is then left
    // as it is.
    _transitionsEnabled = OrbiqTextureTransitionUtils::IsUsingTextureTransitionShader(adGroupMaterial) &&
                          GetMaterial(MaterialIndex) == adGroupMaterial;
    if (_transitionsEnabled) {
        ApplyCustomMesh();
        ApplyPropertyBlock();
    } else if (!TextureUtils::IsTextureUsedByAnyMaterial(texture, _renderer->Materials())) {
        material->SetTexture(Material::MAIN_TEXTURE, texture);
    }

    ImpressionTracker()->Configure(this, adTextures, SurfaceIndex, surface->assets().front(), _transitionsEnabled);
    // A creative that could not be drawn leaves a black surface, which is neither measured nor clicked.
    SetActiveAdAsset(adTextures->GetShownAsset(SurfaceIndex, 0));
}

// Vouches for what Configure then uses unchecked: the renderer, its mesh, the surface, its first
// asset and the first texture. A surface without assets is logged as information, not as a
// warning.
bool OrbiqInGameAd::CanShow(const AdTexturesPtr& adTextures) const
{
    const auto refuse = [](const std::string& reason) {
        Log::Warning(reason);
        return false;
    };
    if (!_renderer)
        return refuse("Missing MeshRenderer component.");
    if (!_renderer->GetMesh())
        return refuse("Missing Mesh.");
    if (!adTextures)
        return refuse("Missing ad textures.");

    const AdSurfacePtr surface = adTextures->GetSurface(SurfaceIndex);
    if (!surface)
        return refuse(fmt::format("Missing surface {0}.", SurfaceIndex));
    if (surface->assets().empty()) {
        Log::Info("No assets for surface {0}.", SurfaceIndex);
        return false;
    }
    const Handle<Texture> texture = TryGetItem(adTextures->TexturesWithAssets, 0).Texture;
    if (!texture)
        return refuse(fmt::format("Missing asset 0 texture for surface {0}.", SurfaceIndex));
    return OrbiqInGameAds::CheckRegion(surface->textureRegion(), texture->Size());
}

void OrbiqInGameAd::Release()
{
    // The fields are read directly, since ImpressionTracker() and ClickHandler() would add a
    // missing component, even while the object is being destroyed.
    if (_impressionTracker)
        _impressionTracker->Release();
    if (_clickHandler)
        _clickHandler->Release();
    _transitionsEnabled = false;
    ResetPropertyBlock();
    RestoreDefaultMesh();
    if (_renderer)
        SetMaterial(_defaultMaterialIndex, _defaultMaterial);
}

// Material slots

bool OrbiqInGameAd::CheckMaterialIndex(int index) const
{
    const bool exists = index < std::ssize(_renderer->Materials());
    if (!exists)
        Log::Warning("MaterialIndex is out of range.");
    return exists;
}

// An index of 0 or less goes to the renderer's single-material call; only larger ones are checked,
// and one out of range gives null.
Handle<Material> OrbiqInGameAd::GetMaterial(int index) const
{
    if (index <= 0)
        return _renderer->GetMaterial();
    return CheckMaterialIndex(index) ? _renderer->Materials()[index] : nullptr;
}

void OrbiqInGameAd::SetMaterial(int index, Handle<Material> material)
{
    if (index <= 0)
        return _renderer->SetMaterial(material);
    if (!CheckMaterialIndex(index))
        return;
    // `materials` is a copy, so the change reaches the renderer only through SetMaterials.
    std::vector<Handle<Material>> materials = _renderer->Materials();
    materials[index] = material;
    _renderer->SetMaterials(std::move(materials));
}

// What the transition shader needs

void OrbiqInGameAd::ApplyCustomMesh()
{
    // Must come first: after an earlier call the renderer still holds the custom mesh, which would
    // be taken for the default, and its coordinates would be adjusted twice.
    RestoreDefaultMesh();
    _defaultMesh = _renderer->GetMesh();

    MeshData data = _defaultMesh->Data();
    for (Vec4& uv : data.uvs[0])
        uv = Vec4(AdjustUV(Vec2(uv)), 0, 0);
    // The region and the surface's number are the same at every vertex, so the shader reads them
    // unchanged across the whole face. Surface 2 is stored as a red of 2.
    data.uvs[RegionChannel].assign(data.positions.size(), _textureUVRegion);
    data.colors.assign(data.positions.size(), Color{static_cast<float>(SurfaceIndex), 0, 0, 0});

    _customMesh = Asset::Create<Mesh>(std::move(data));
    _renderer->SetMesh(_customMesh);
    LogUtils::ConditionalLog(GlobalLogFlags, OrbiqInGameAdLogFlags::ApplyCustomMesh, "#00FFCC", LogTag,
                             Name() + " applied custom mesh.");
}

void OrbiqInGameAd::RestoreDefaultMesh()
{
    _customMesh = {};
    if (!_renderer || !_defaultMesh)
        return;
    // Emptying `_defaultMesh` marks the default as back in place, so a second call stops at the
    // check above.
    _renderer->SetMesh(std::exchange(_defaultMesh, {}));
    LogUtils::ConditionalLog(GlobalLogFlags, OrbiqInGameAdLogFlags::RestoreDefaultMesh, "#00FF99", LogTag,
                             Name() + " restored default mesh.");
}

Vec2 OrbiqInGameAd::AdjustUV(Vec2 uv) const
{
    const Vec4 from = _originalUVRegion, to = _textureUVRegion;
    // Goes from the layout's region to a share of it, then into the texture's region. For a region
    // at 0 that is 500 wide in a layout of 1000 and a texture of 1024, a u of 0.25 becomes 0.5 and
    // then about 0.244. The region's edge, 0.5, is held at 0.995 and gives about 0.486;
    // coordinates outside the region end at the same margins.
    const Vec2 inRegion = glm::clamp((uv - Vec2(from.x, from.y)) / Vec2(from.z, from.w), AdjustedUVSafetyMargin,
                                     1 - AdjustedUVSafetyMargin);
    return Vec2(to.x, to.y) + Vec2(to.z, to.w) * inRegion;
}

void OrbiqInGameAd::ApplyPropertyBlock()
{
    ResetPropertyBlock();
    // Three ads with the same transition and the same overlay share one entry with a count of 3.
    // ResetPropertyBlock has already given up this ad's former share, so it isn't counted twice.
    const auto shared = std::ranges::find_if(PropertyBlockInfos, [this](const auto& info) {
        return info->TransitionType == TransitionType && info->OverlayTexture == OverlayTexture;
    });
    _propertyBlockInfo =
        shared != PropertyBlockInfos.end()
            ? *shared
            : PropertyBlockInfos.emplace_back(std::make_shared<PropertyBlockInfo>(TransitionType, OverlayTexture));
    ++_propertyBlockInfo->ReferenceCount;
    // Remembered so that ResetPropertyBlock clears the slot that was set, even if MaterialIndex
    // has changed since.
    _propertyBlockMaterialIndex = std::max(MaterialIndex, 0);
    _renderer->SetOverrides(_propertyBlockInfo->PropertyBlock, _propertyBlockMaterialIndex);
}

void OrbiqInGameAd::ResetPropertyBlock()
{
    // Taking the pointer out first makes a second call do nothing, and the local copy keeps the
    // entry alive while it is erased from the list. The last ad to let go removes the entry.
    const auto info = std::exchange(_propertyBlockInfo, nullptr);
    if (!info)
        return;
    if (--info->ReferenceCount == 0)
        std::erase(PropertyBlockInfos, info);
    if (_renderer)
        _renderer->SetOverrides({}, _propertyBlockMaterialIndex);
}

} // namespace VantrixOrbiqSDK
