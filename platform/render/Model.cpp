/*
 * Draws a model asset with tints of its own and, given a pose source, with moving parts that other
 * objects can ride on. Tints are picked from a seed on creation and again whenever the model is
 * set, and the colours fixed by content are then laid over the pick. Part matrices are worked out
 * on demand, and Attachment asks for one in each late tick.
 */
#include "platform/render/Model.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/Palette.h"

namespace Platform {

void Model::Describe(Type<Model>& type)
{
    type.Base<Drawable>();
    type.Field("model", &Model::_model);
    type.Field("tints", &Model::_tints);
}

void Model::Created()
{
    // Slot 5 in generation 2 gives the seed 5 + 15838 = 15843, so objects with different ids tend
    // to pick differently.
    PickTints(static_cast<uint32_t>(TrackingId().slot + TrackingId().generation * 7919));
}

void Model::SetModel(Handle<ModelAsset> model)
{
    _model = model;
    Created();
}

void Model::PickTints(uint32_t seed)
{
    if (!_model)
        return;
    RandomSource random(seed);
    // Each slot needs at least one choice, as the remainder is taken by their number: 17 with five
    // choices picks number 2.
    for (size_t i = 0; const ModelAsset::TintSlot& slot : _model->GetShape().tints)
        _currentTints[i++] = Rgba::From(slot.choices[random.Bits() % slot.choices.size()]);
    for (const auto& [slot, name] : _tints) {
        if (const auto color = Palette::Find(name))
            SetTint(slot, *color);
        else
            Log::Error("{}: there is no colour '{}'", Owner().Path(), name);
    }
}

void Model::SetTint(std::string_view slot, Color color)
{
    if (!_model)
        return;
    const auto& slots = _model->GetShape().tints;
    const auto found = std::ranges::find(slots, slot, &ModelAsset::TintSlot::name);
    if (found != slots.end())
        _currentTints[found - slots.begin()] = Rgba::From(color);
}

Bounds Model::LocalBounds() const
{
    return _model ? _model->LocalBounds() : Bounds();
}

void Model::ListPieces(std::vector<Piece>& pieces) const
{
    if (!_model)
        return;
    // Each piece is copied before it is dressed, so the asset that other models share keeps its
    // own look.
    for (const Piece& piece : _model->GetShape().pieces)
        pieces.emplace_back(piece).Dress(GetMaterial().Get(), FindOverrides(0));
}

// Needs both a model and a pose source; PartMatrix checks IsAnimated() first for that reason.
void Model::PoseParts(const Mat4& world, std::vector<Mat4>& matrices) const
{
    // One buffer serves all models to save allocations, so calls must not overlap. It is reset
    // below to clear the previous model's poses.
    static std::vector<PartPose> poses;
    const std::vector<ModelAsset::Part>& parts = _model->Parts();
    poses.assign(parts.size(), {});
    _poseSource->WritePose(poses);

    matrices.resize(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto& [position, rotation, scale] = poses[i];
        const Vec3 pivot = parts[i].pivot;
        // Turns and scales about the pivot instead of the origin. For pivot (0, 2, 0) and a half
        // turn about z, the offset is (0, 2, 0) - (0, -2, 0) = (0, 4, 0), which brings the pivot
        // back to (0, 2, 0).
        const Mat4 local = Math::Compose(pivot + position - rotation * (scale * pivot), rotation, scale);
        matrices[i] = (i == 0 ? world : matrices[parts[i].parent]) * local;
    }
}

Mat4 Model::PartMatrix(int part) const
{
    if (!IsAnimated())
        return Mat4(1);
    std::vector<Mat4> matrices;
    PoseParts(Mat4(1), matrices);
    return matrices.at(part);
}

std::optional<Vec4> Model::Blob() const
{
    if (!_model || _model->GetShape().blobRadius <= 0)
        return std::nullopt;
    const Mat4& world = Owner().WorldMatrix();
    const float height = _model->GetShape().blobOnGround ? 0 : world[3].y;
    return Vec4(world[3].x, height, world[3].z, _model->GetShape().blobRadius * glm::length(world[0]));
}

void Attachment::Describe(Type<Attachment>& type)
{
    type.Field("part", &Attachment::_partName);
}

void Attachment::Started()
{
    _model = Owner().Parent() ? Owner().Parent()->GetComponent<Model>() : nullptr;
    _part = _model && _model->GetModel() ? _model->GetModel()->FindPart(_partName) : -1;
    if (_part < 0)
        Log::Error("{}: its parent has no model with a part '{}'", Owner().Path(), _partName);
    // Noted once. LateTick overwrites the local position and rotation from these, so later changes
    // to them do not last.
    _restPosition = Owner().LocalPosition();
    _restRotation = Owner().LocalRotation();
}

void Attachment::LateTick()
{
    if (_part < 0 || !_model)
        return;
    const Mat4 matrix = _model->PartMatrix(_part);
    Owner().SetLocalPosition(Math::TransformPoint(matrix, _restPosition));
    // Rebuilt from the part's forward and up axes, so its scale affects where the object sits but
    // not the object's own scale.
    Owner().SetLocalRotation(Math::LookRotation(Vec3(matrix[2]), Vec3(matrix[1])) * _restRotation);
}

} // namespace Platform
