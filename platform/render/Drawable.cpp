/*
 * Holds what drawables share: their materials and overrides, their cached world bounds and the
 * list of enabled ones. Dress settles how a piece is drawn from its material and overrides.
 * Drawables whose event was asked for are also kept in a second list, which RaiseWillDraw tests
 * against the camera's view.
 */
#include "platform/render/Drawable.h"

#include "platform/base/KeptCopy.h"
#include "platform/render/Camera.h"

namespace Platform {

namespace {

std::vector<Drawable*> enabledDrawables;
/// The few that have been asked for their event, so that a frame without drawing need not look at the others.
std::vector<Handle<Drawable>> watchedDrawables;

} // namespace

const MaterialValues* Piece::SourceOf(std::string_view parameter) const
{
    // Decided for each parameter, so an override of one leaves the others to the material.
    return overrides && overrides->Has(parameter) ? overrides : material;
}

Color Piece::ColorOf(std::string_view parameter, Color fallback) const
{
    const MaterialValues* source = SourceOf(parameter);
    return source ? source->GetColor(parameter, fallback) : fallback;
}

void Piece::Dress(const Material* newMaterial, const MaterialValues* newOverrides)
{
    material = newMaterial;
    overrides = newOverrides;
    if (material) {
        const Handle<Shader> shader = material->GetShader();
        // A LIT shader does not replace the shading that the piece already has.
        if (shader && shader->Shading() != EShading::LIT)
            shading = shader->Shading();
        transparent = transparent || material->transparent || shading == EShading::GLASS;
        twoSided = material->twoSided;
    }
    // Runs after both sources are set, so an override with an alpha of 0.5 makes an opaque
    // material's piece transparent.
    transparent = transparent || ColorOf(Material::BASE_COLOR, Color::White).a < 1;
}

void Drawable::Describe(Type<Drawable>& type)
{
    type.Field("materials", &Drawable::_materials);
    type.Setter<Handle<Material>>("material", &Drawable::SetMaterial);
    type.Field("castsShadow", &Drawable::_castsShadow);
    type.Field("receivesShadow", &Drawable::_receivesShadow);
}

void Drawable::SetMaterial(Handle<Material> material)
{
    // Makes room for a first material without dropping those of other sub-meshes.
    _materials.resize(std::max<size_t>(_materials.size(), 1));
    _materials.front() = material;
}

Handle<Material> Drawable::OwnMaterial()
{
    const Handle<Material> current = GetMaterial();
    // Repeated calls return the same copy until another material is put in its place; then that
    // one is cloned.
    if (!current || current.TrackingId() != _ownMaterial.TrackingId()) {
        _ownMaterial = current ? Asset::Clone(current) : Asset::Create<Material>();
        SetMaterial(_ownMaterial);
    }
    return _ownMaterial;
}

MaterialValues Drawable::Overrides(int materialIndex) const
{
    const MaterialValues* values = FindOverrides(materialIndex);
    return values ? *values : MaterialValues();
}

void Drawable::SetOverrides(MaterialValues values, int materialIndex)
{
    // An empty set removes the entry, so that FindOverrides reports none.
    if (values.Values().empty())
        _overrides.erase(materialIndex);
    else
        _overrides[materialIndex] = std::move(values);
}

const MaterialValues* Drawable::FindOverrides(int materialIndex) const
{
    const auto found = _overrides.find(materialIndex);
    return found == _overrides.end() ? nullptr : &found->second;
}

const Bounds& Drawable::WorldBounds() const
{
    // The local bounds are part of the key because they can change while the object stands still.
    const std::pair source(Owner().PoseVersion(), LocalBounds());
    if (_worldBoundsSource != source) {
        _worldBoundsSource = source;
        _worldBounds = source.second.Transformed(Owner().WorldMatrix());
    }
    return _worldBounds;
}

std::vector<Vec3> Drawable::LocalTriangles() const
{
    std::vector<Piece> pieces;
    ListPieces(pieces);
    std::vector<Vec3> corners;
    for (const Piece& piece : pieces) {
        // Shared vertices are repeated: a quad of 4 vertices and 6 indices gives 6 corners.
        for (uint32_t index : piece.triangles->indices)
            corners.push_back(piece.triangles->vertices[index].position);
    }
    return corners;
}

bool Drawable::IsVisible() const
{
    return IsActiveAndEnabled() && std::ranges::any_of(Camera::All(), [this](Handle<Camera> camera) {
               return camera->SeesLayer(Owner().Layer()) && camera->GetFrustum().Touches(WorldBounds());
           });
}

Event<Camera&>& Drawable::OnWillDraw()
{
    // The flag keeps a drawable from being listed twice; it is never reset, so the drawable stays
    // watched.
    if (!std::exchange(_isWatched, true))
        watchedDrawables.push_back(this);
    return _onWillDraw;
}

std::span<Drawable* const> Drawable::AllEnabled()
{
    // A view of the list itself, so no drawable may be enabled or disabled while a caller walks
    // it.
    return enabledDrawables;
}

void Drawable::RaiseWillDraw(Camera& camera)
{
    std::erase(watchedDrawables, nullptr);
    if (watchedDrawables.empty())
        return;
    const Frustum frustum = camera.GetFrustum();
    // Handlers may free drawables or start watching others, so a copy is walked and each handle is
    // checked at its turn.
    for (const Handle<Drawable>& drawable : KeptCopy<Handle<Drawable>>(watchedDrawables)) {
        if (drawable && drawable->IsActiveAndEnabled() && camera.SeesLayer(drawable->Owner().Layer()) &&
            frustum.Touches(drawable->WorldBounds()))
            drawable->_onWillDraw.Raise(camera);
    }
}

void Drawable::Enabled()
{
    _place = enabledDrawables.size();
    enabledDrawables.push_back(this);
}

void Drawable::Disabled()
{
    // The last entry fills the gap and learns its new place, which avoids a search but changes the
    // order. Removing the last entry itself works too.
    enabledDrawables[_place] = enabledDrawables.back();
    enabledDrawables[_place]->_place = _place;
    enabledDrawables.pop_back();
}

} // namespace Platform
