#pragma once

#include "campaign/client/Prelude.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace VantrixOrbiqSDK {

class OrbiqInGameAdGroup;

enum class OrbiqInGameAdFormat { Landscape, Portrait, Square, Custom };
enum class OrbiqInGameAdBend { Convex, Concave };

/// Builds an ad surface on its object while a scene is being edited: a flat or bent rectangle with a preview and a
/// collider, listed in the ad group of its format. In a running game it does nothing.
class OrbiqInGameAdTool : public Component {
public:
    enum class TrySnapToSurfaceResult { Success, MissingMesh, SurfaceNotFound };

    struct FormatData {
        static void Describe(Type<FormatData>& type);

        Handle<Material> PreviewMaterial;
        bool PreviewMaterialLoaded = false;
        std::string TextureId;
        /// In pixels of the preview's texture.
        PixelRect TextureRegion;
    };

    // The ranges that an editor offers.
    static constexpr float MinSize = 1, MaxSize = 20;
    static constexpr float MinRadius = 0, MaxRadius = 0.5f;
    static constexpr float MinAngle = 0, MaxAngle = 90;
    static constexpr int MinSmoothness = 1, MaxSmoothness = 128;

    static void Describe(Type<OrbiqInGameAdTool>& type);

    static bool IsAllowed() { return _isSceneBeingEdited; }
    /// For whatever edits scenes. The game never calls it.
    static void SetSceneBeingEdited(bool isEdited) { _isSceneBeingEdited = isEdited; }
    /// `size` is the length of the longer side.
    static Vec2 GetSize(float aspectRatio, float size);

    /// After a setting has been changed or reset: the next frame rebuilds the surface.
    void OnSettingsEdited() { _dirty = _dirty || IsAllowed(); }
    FormatData GetFormatData() const;
    float GetBendDirection() const { return _bend == OrbiqInGameAdBend::Concave ? -1 : 1; }
    void RebuildMesh();
    /// Moves the object onto what lies in front of it.
    TrySnapToSurfaceResult TrySnapToSurface();

    OrbiqInGameAdFormat _format = OrbiqInGameAdFormat::Landscape;
    FormatData _customFormatData{nullptr, true, "MyTextureID", {0, 0, 128, 128}};
    float _size = 5;
    float _radius = 0;
    float _angle = 90;
    int _smoothness = 32;
    OrbiqInGameAdBend _bend = OrbiqInGameAdBend::Convex;
    float _maxSnapToSurfaceDistance = 50;
    float _snapToSurfaceOffset = 0.01f;

private:
    void Tick() override;
    void Destroyed() override;

    Vec2 GetExtents(const FormatData& format) const;
    void RefreshAdGroup(const FormatData& format);
    std::vector<Handle<OrbiqInGameAdGroup>> GetGroupsInScene() const;
    Handle<OrbiqInGameAdGroup> FindOrCreateGroup(const std::string& textureId) const;
    bool IsIn(const OrbiqInGameAdGroup& group) const;
    /// Destroys a group that this leaves empty.
    void Leave(OrbiqInGameAdGroup& group) const;

    inline static bool _isSceneBeingEdited = false;

    Owned<Mesh> _mesh;
    bool _dirty = false;
};

} // namespace VantrixOrbiqSDK
