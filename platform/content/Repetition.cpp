/*
 * Turns a `repeat` node into the list of copies it asks for, each with its own parameters, offset,
 * turn and scale. `Read` settles the count, then lets `Place` and `Jitter` work on one copy after
 * another. `Place` sets the offset and the ring sets the turn, while later steps add to them, so
 * the order matters.
 */
#include "platform/content/Repetition.h"

#include <random>

namespace Platform {
namespace {

constexpr int MAX_COUNT = 10000;

int CountOf(const ContentNode& repeat)
{
    if (repeat.IsScalar())
        return repeat.As<int>();
    repeat.AllowKeys({"count", "step", "to", "ring", "start", "sweep", "face", "at", "each", "jitter"});
    if (const ContentNode list = repeat["at"] ? repeat["at"] : repeat["each"])
        return static_cast<int>(list.Items().size());
    return repeat["count"].Or(0);
}

void PlaceOnRing(Repetition& copy, const ContentNode& repeat, int index, int count)
{
    // A whole circle has no copy at its end, which is its start.
    const float sweep = repeat["sweep"].Or(360.f);
    // Four copies on 360 degrees stand at 0, 90, 180 and 270; on a sweep of 90 they stand at 0,
    // 30, 60 and 90. The lower bound of 1 keeps a single copy from dividing by zero.
    const int gaps = std::abs(sweep) >= 360 ? count : std::max(count - 1, 1);
    const float angle = repeat["start"].Or(0.f) + sweep * index / gaps;
    const Vec2 radius = repeat["ring"].As<Vec2>();
    // Angle 0 lies along z and 90 along x; two different radii make an ellipse.
    copy.offset += Vec3(std::sin(angle * Math::DegToRad) * radius.x, 0, std::cos(angle * Math::DegToRad) * radius.y);

    const std::string face = repeat["face"].Or<std::string>("out");
    if (face != "out" && face != "in" && face != "none")
        repeat["face"].Fail("'face' is out, in or none");
    copy.turn = face == "none" ? 0 : angle + (face == "in" ? 180 : 0);
}

void Place(Repetition& copy, const ContentNode& repeat, int index, int count)
{
    // `to` is spread so that the last copy gets all of it: 10 over five copies gives 0, 2.5, 5,
    // 7.5 and 10.
    copy.offset = repeat["step"].Or(Math::Zero) * static_cast<float>(index) +
                  repeat["to"].Or(Math::Zero) * (static_cast<float>(index) / std::max(count - 1, 1));
    if (repeat["ring"])
        PlaceOnRing(copy, repeat, index, count);
    if (const ContentNode at = repeat["at"]) {
        const auto place = at.Items()[index].As<std::vector<float>>();
        if (place.size() < 2 || place.size() > 4)
            at.Items()[index].Fail("a place is [x, z], [x, y, z] or [x, y, z, turn]");
        copy.offset += place.size() == 2 ? Vec3(place[0], 0, place[1]) : Vec3(place[0], place[1], place[2]);
        copy.turn += place.size() == 4 ? place[3] : 0;
    }
    if (const ContentNode each = repeat["each"]) {
        const ContentNode& item = each.Items()[index];
        copy.parameters.Set("item", item);
        // Entries are set after `i`, `n` and the outer parameters, and replace those of the same
        // name.
        if (item.IsMap())
            for (const auto& [name, value] : item.Entries())
                copy.parameters.Set(name, value);
    }
}

void Jitter(Repetition& copy, const ContentNode& jitter, std::mt19937& random)
{
    jitter.AllowKeys({"position", "turn", "scale"});
    // The factor runs from -1 to 1 in steps of 0.001. A number is drawn even when the most is 0,
    // so adding one kind of jitter does not disturb the others.
    const auto within = [&](const ContentNode& most) { return most.Or(0.f) * (random() % 2001 / 1000.f - 1); };
    copy.offset.x += within(jitter["position"]);
    copy.offset.z += within(jitter["position"]);
    copy.turn += within(jitter["turn"]);
    copy.scale += within(jitter["scale"]);
}

} // namespace

std::vector<Repetition> Repetition::Read(const ContentNode& repeat, const Parameters& outer)
{
    const int count = CountOf(repeat);
    if (count < 0 || count > MAX_COUNT)
        repeat.Fail(fmt::format("a count lies between 0 and {}", MAX_COUNT));

    // Scenery looks the same in every run, whatever the game's random source does.
    std::mt19937 random(count);
    // Each copy has the outer parameters to itself, so the `i` of an inner repeat hides the outer
    // one only within that copy.
    std::vector<Repetition> copies(count, {outer});
    for (int i = 0; i < count; ++i) {
        copies[i].parameters.Set("i", repeat.WithText(std::to_string(i)));
        copies[i].parameters.Set("n", repeat.WithText(std::to_string(i + 1)));
        if (repeat.IsMap()) {
            Place(copies[i], repeat, i, count);
            Jitter(copies[i], repeat["jitter"], random);
        }
    }
    return copies;
}

} // namespace Platform
