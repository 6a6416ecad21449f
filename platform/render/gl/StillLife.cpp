/*
 * Compares each enabled drawable without a blob with how it looked before, and moves it in and out
 * of two baked stores, the merged scenery and the shadow map. Update first drops entries that no
 * longer qualify, then observes the rest. A changed look unbakes at once, while baking waits until
 * the thing has settled. WorldPass skips what the scenery already draws, so Update has to run
 * before a frame's cameras are drawn.
 */
#include "platform/render/gl/StillLife.h"

#include "platform/base/Clock.h"
#include "platform/render/gl/Painter.h"

namespace Platform::Gl {

namespace {

/// A thing that hopped or grew in its place is soon at rest. One that has travelled is probably only pausing.
constexpr int FRAMES_TO_SETTLE_IN_PLACE = 10;
constexpr int FRAMES_TO_SETTLE_ELSEWHERE = 300;
/// Tracking ids are far smaller.
constexpr uint64_t FAR_VERSION = uint64_t(1) << 63;

} // namespace

// Scenery is drawn in one style, and its Add takes a base colour but no emission, so other pieces
// are queued singly. TakeLook and WorldPass::Collect must get the same answer, or a piece is drawn
// twice or not at all.
bool StillLife::CanMerge(const Piece& piece)
{
    const MaterialValues* emission = piece.SourceOf(Material::EMISSION_COLOR);
    return Style::Of(piece) == Style() && !(emission && emission->Has(Material::EMISSION_COLOR));
}

bool StillLife::IsMerged(const Drawable& drawable) const
{
    const auto found = _entries.find(drawable.TrackingId().Number());
    return found != _entries.end() && found->second.isMerged;
}

uint64_t StillLife::SceneryId(const Drawable& drawable, bool far)
{
    return drawable.TrackingId().Number() | (far ? FAR_VERSION : 0);
}

void StillLife::Update(const std::optional<Frustum>& mainView)
{
    for (auto at = _entries.begin(); at != _entries.end();) {
        const Drawable* drawable = at->second.drawable.Get();
        const bool stays = drawable && drawable->Owner().IsActiveInHierarchy() && !drawable->Blob() &&
                           (drawable->IsEnabled() || (mainView && !mainView->Touches(drawable->WorldBounds())));
        if (!stays)
            Unbake(at->first, at->second);
        at = stays ? std::next(at) : _entries.erase(at);
    }
    for (Drawable* drawable : Drawable::AllEnabled()) {
        if (!drawable->Blob())
            Observe(*drawable);
    }
    _lastFrame = Clock::Frame();
}

void StillLife::Observe(Drawable& drawable)
{
    TakeLook(drawable);
    const uint64_t id = drawable.TrackingId().Number();
    const auto [place, isNew] = _entries.try_emplace(id);
    Entry& entry = place->second;
    if (isNew) {
        // With changedAt empty it counts as settled, and is baked in this same frame.
        entry = {&drawable, _look, drawable.Owner().Position()};
    } else if (entry.look != _look) {
        Unbake(id, entry);
        entry.look = _look;
        // Still the previous update's frame. If a change is seen in frame 100 after an update in
        // 99, this is 99, and a thing in place is baked again in frame 110, when the difference
        // first exceeds 10.
        entry.changedAt = _lastFrame;
    }
    if (!entry.isBaked && HasSettled(entry))
        Bake(id, entry);
}

void StillLife::TakeLook(const Drawable& drawable)
{
    _look.world = drawable.Owner().WorldMatrix();
    _look.tints = drawable.CurrentTints();
    _look.castsShadow = drawable.CastsShadow();
    _look.parts.clear();
    _pieces.clear();
    drawable.ListPieces(_pieces);
    for (Piece& piece : _pieces) {
        if (piece.transparent || piece.shading == EShading::WATER)
            continue;
        const bool merges = !drawable.IsAnimated() && drawable.ReceivesShadow() && CanMerge(piece);
        // White where nothing merges, so that repainting such a piece does not count as a change
        // and its shadow stays baked.
        const Color baseColor = merges ? piece.ColorOf(Material::BASE_COLOR, Color::White) : Color::White;
        _look.parts.push_back({std::move(piece.triangles), std::move(piece.far), baseColor, merges});
    }
}

bool StillLife::HasSettled(const Entry& entry)
{
    const bool isInPlace = Math::Distance(entry.firstPlace, Vec3(entry.look.world[3])) < 2.5f;
    return !entry.changedAt ||
           Clock::Frame() - *entry.changedAt > (isInPlace ? FRAMES_TO_SETTLE_IN_PLACE : FRAMES_TO_SETTLE_ELSEWHERE);
}

void StillLife::Bake(uint64_t id, Entry& entry)
{
    const Look& look = entry.look;
    std::vector<std::shared_ptr<const TriangleList>> solids;
    for (const Look::Part& part : look.parts) {
        solids.push_back(part.triangles);
        if (part.merges)
            scenery.Add(id, *part.triangles, look.world, look.tints, part.baseColor);
        entry.isMerged = entry.isMerged || part.merges;
    }
    // A piece without a far version is added again with its near one, or it would vanish when the
    // far id is drawn.
    for (const Look::Part& part : look.parts) {
        if (part.merges)
            scenery.Add(id | FAR_VERSION, part.far ? *part.far : *part.triangles, look.world, look.tints,
                        part.baseColor);
    }
    if (look.castsShadow && !solids.empty())
        shadows.Add(id, std::move(solids), look.world, entry.drawable->WorldBounds());
    entry.isBaked = true;
}

// Works from the id, since the drawable may be gone. It also runs for entries that are not baked,
// such as things on the move.
void StillLife::Unbake(uint64_t id, Entry& entry)
{
    scenery.Remove(id);
    scenery.Remove(id | FAR_VERSION);
    shadows.Remove(id);
    entry.isBaked = false;
    entry.isMerged = false;
}

} // namespace Platform::Gl
