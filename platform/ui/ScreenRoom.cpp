#include "platform/ui/ScreenRoom.h"

#include <algorithm>
#include <tuple>

namespace Platform {

float ScreenRoom::Inwards(float low, float length, float size, float margin)
{
    float shift = 0;
    if (low < margin)
        shift = margin - low;
    else if (low + length > size - margin)
        shift = size - margin - low - length;
    return std::clamp(shift, -length, length);
}

bool ScreenRoom::IsClearOf(std::span<const Rect> rects, const Rect& rect, float gap)
{
    const Rect around = Rect::FromMinMax(rect.Min() - gap, rect.Max() + gap);
    return std::ranges::none_of(rects, [&](const Rect& each) { return around.Overlaps(each); });
}

// A rect is cleared by standing just beyond one of the sides of what is in its way, so those sides, paired across and
// along, are the places to try.
std::optional<Vec2> ScreenRoom::ClearOfHud(const Rect& rect, Vec2 screen, float gap, std::span<const Rect> hud,
                                           std::span<const Rect> others, Vec2 kept)
{
    const auto moved = [&rect](Vec2 shift) { return Rect::FromMinMax(rect.Min() + shift, rect.Max() + shift); };
    const auto fits = [gap](float low, float length, float size) {
        return [=](float shift) { return low + shift >= gap && low + length + shift <= size - gap; };
    };
    const auto fitsAcross = fits(rect.x, rect.width, screen.x);
    const auto fitsAlong = fits(rect.y, rect.height, screen.y);
    // Where it stands stays while it is clear, so that no search is made in a frame in which nothing came in its way.
    if (const Rect there = moved(kept); kept != Vec2(0) && fitsAcross(kept.x) && fitsAlong(kept.y) &&
                                        IsClearOf(hud, there, gap) && IsClearOf(others, there, gap))
        return kept;
    const float space = 2 * gap;
    const float beyond = space + 1;
    _across.assign(1, 0.f);
    _along.assign(1, 0.f);
    for (const std::span<const Rect> rects : {hud, others}) {
        for (const Rect& part : rects) {
            for (const float shift : {part.x - beyond - rect.Max().x, part.Max().x + beyond - rect.x})
                if (fitsAcross(shift))
                    _across.push_back(shift);
            for (const float shift : {part.y - beyond - rect.Max().y, part.Max().y + beyond - rect.y})
                if (fitsAlong(shift))
                    _along.push_back(shift);
        }
    }
    _places.clear();
    for (const float x : _across)
        for (const float y : _along)
            _places.emplace_back(x, y);
    // Ties are broken the same way in every frame, so that the rect does not flit between two places.
    std::ranges::sort(_places, {}, [](Vec2 shift) { return std::tuple(glm::dot(shift, shift), shift.x, shift.y); });
    std::optional<Vec2> best;
    std::optional<Vec2> clearOfHudAlone;
    for (const Vec2& shift : _places) {
        if (!IsClearOf(hud, moved(shift), space))
            continue;
        if (!clearOfHudAlone)
            clearOfHudAlone = shift;
        if (IsClearOf(others, moved(shift), space)) {
            best = shift;
            break;
        }
    }
    return best ? best : clearOfHudAlone;
}

} // namespace Platform
