#pragma once

#include "platform/base/Event.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Platform {

class Camera;

/// One draw's worth of a drawable.
struct Piece {
    std::shared_ptr<const TriangleList> triangles;
    /// The same with fewer sides, for when it is small on the screen; none when it has no such version.
    std::shared_ptr<const TriangleList> far;
    /// Which of the drawable's parts carries it.
    int part = 0;
    EShading shading = EShading::LIT;
    bool transparent = false;
    bool twoSided = false;
    const Material* material = nullptr;
    const MaterialValues* overrides = nullptr;

    /// The values that decide a parameter, or none.
    const MaterialValues* SourceOf(std::string_view parameter) const;
    Color ColorOf(std::string_view parameter, Color fallback) const;
    /// Takes on the material's way of drawing. Either may be none.
    void Dress(const Material* newMaterial, const MaterialValues* newOverrides);
};

/// What a Model and a MeshRenderer share: something in the world that cameras draw while it is active and enabled.
/// Whatever stands still is merged with the rest of the scenery and casts a shadow; the rest is instanced.
class Drawable : public Component {
public:
    static void Describe(Type<Drawable>& type);

    /// One for each sub-mesh; a model has at most one, for all of it. They are shared with whoever else uses them.
    const std::vector<Handle<Material>>& Materials() const { return _materials; }
    void SetMaterials(std::vector<Handle<Material>> materials) { _materials = std::move(materials); }
    Handle<Material> GetMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    /// Replaces the first.
    void SetMaterial(Handle<Material> material);
    /// The first material as a copy that is this drawable's alone and ends with it. A plain one when there is none.
    Handle<Material> OwnMaterial();

    /// Values that win over those of one material, for this drawable alone.
    MaterialValues Overrides(int materialIndex = 0) const;
    void SetOverrides(MaterialValues values, int materialIndex = 0);

    bool CastsShadow() const { return _castsShadow; }
    void SetCastsShadow(bool casts) { _castsShadow = casts; }
    bool ReceivesShadow() const { return _receivesShadow; }
    void SetReceivesShadow(bool receives) { _receivesShadow = receives; }

    virtual Bounds LocalBounds() const = 0;
    const Bounds& WorldBounds() const;
    /// The corners of its triangles at rest, three by three, in the object's space.
    std::vector<Vec3> LocalTriangles() const;

    /// Whether it is in the view of any camera now.
    bool IsVisible() const;

    /// Raised each frame for each camera that has it in view, also when nothing is really drawn.
    Event<Camera&>& OnWillDraw();

    // For the renderer.

    static std::span<Drawable* const> AllEnabled();
    static void RaiseWillDraw(Camera& camera);
    virtual void ListPieces(std::vector<Piece>& pieces) const = 0;
    virtual bool IsAnimated() const { return false; }
    /// Only while it is animated: the matrix of each part, were the object at `world`.
    virtual void PoseParts(const Mat4& /*world*/, std::vector<Mat4>& /*matrices*/) const {}
    virtual Tints CurrentTints() const { return {}; }
    /// Where a round shadow lies under it, with its radius in w. Such a drawable casts no other.
    virtual std::optional<Vec4> Blob() const { return std::nullopt; }

protected:
    void Enabled() override;
    void Disabled() override;

    const MaterialValues* FindOverrides(int materialIndex) const;

private:
    std::vector<Handle<Material>> _materials;
    Owned<Material> _ownMaterial;
    std::map<int, MaterialValues> _overrides;
    bool _castsShadow = true;
    bool _receivesShadow = true;
    Event<Camera&> _onWillDraw;
    bool _isWatched = false;
    size_t _place = 0;

    mutable Bounds _worldBounds;
    mutable std::optional<std::pair<uint32_t, Bounds>> _worldBoundsSource;
};

} // namespace Platform
