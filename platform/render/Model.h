#pragma once

#include "platform/render/ModelAsset.h"
#include "platform/render/Pose.h"

namespace Platform {

/// Shows a model. Its moving parts are not scene objects: a pose source places them when the model is drawn, so a
/// figure that is out of view costs nothing. A material is optional, and recolours all of it.
class Model : public Drawable {
public:
    static void Describe(Type<Model>& type);

    Handle<ModelAsset> GetModel() const { return _model; }
    void SetModel(Handle<ModelAsset> model);

    /// The source must also be tracked, as a component is. None leaves the parts at rest.
    void SetPoseSource(Handle<PoseSource> source) { _poseSource = source; }

    /// Carries a point of the model at rest to where that part has it now, in the object's space.
    Mat4 PartMatrix(int part) const;

    /// Each model starts with its own pick of the choices in its file. An unknown slot is ignored.
    void SetTint(std::string_view slot, Color color);
    /// The same number always gives the same pick.
    void PickTints(uint32_t seed);

    Bounds LocalBounds() const override;
    void ListPieces(std::vector<Piece>& pieces) const override;
    bool IsAnimated() const override { return _model && _poseSource; }
    void PoseParts(const Mat4& world, std::vector<Mat4>& matrices) const override;
    Tints CurrentTints() const override { return _currentTints; }
    std::optional<Vec4> Blob() const override;

private:
    void Created() override;

    Handle<ModelAsset> _model;
    /// Colours that content fixes, by slot.
    std::map<std::string, std::string> _tints;
    Handle<PoseSource> _poseSource;
    Tints _currentTints{};
};

/// Makes its object ride on a part of the model on its parent. Place the object as it sits on the model at rest.
class Attachment : public Component {
public:
    static void Describe(Type<Attachment>& type);

private:
    void Started() override;
    void LateTick() override;

    std::string _partName;
    Handle<Model> _model;
    int _part = -1;
    Vec3 _restPosition;
    Quat _restRotation;
};

} // namespace Platform
