/*
 * Describes the platform's value types and the short forms in which content may write them. Each
 * `Describe` lists the fields, whose order is also the order of values in a list. Where a type has
 * a reader, content goes through it first, and the vector and colour readers fall back on
 * `ReadMembers` for the longer forms.
 */
#include "platform/base/Curve.h"
#include "platform/base/Geometry.h"
#include "platform/content/ContentNode.h"

namespace Platform {
namespace {

/// A single number stands for all of the components.
template <class Vector>
void ReadVector(Vector& vector, const ContentNode& node)
{
    // 0.5 for a `Vec3` gives (0.5, 0.5, 0.5). The length of a list is checked here because
    // `ReadMembers` refuses only lists that are too long and would leave the last components of a
    // short one as they were.
    if (node.IsScalar())
        vector = Vector(node.As<float>());
    else if (node.IsList() && std::cmp_not_equal(node.Items().size(), Vector::length()))
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    else
        ReadMembers(Ref::To(vector), node);
}

template <class Vector>
void DescribeVector(Type<Vector>& type)
{
    type.Field("x", &Vector::x);
    type.Field("y", &Vector::y);
    if constexpr (Vector::length() > 2)
        type.Field("z", &Vector::z);
    if constexpr (Vector::length() > 3)
        type.Field("w", &Vector::w);
    type.Reader(&ReadVector<Vector>);
}

void ReadRotation(Quat& rotation, const ContentNode& node)
{
    // A single number is the middle angle: 90 is read as (0, 90, 0). Other forms go through
    // `Vec3`, so a list must have three numbers, not the four of a quaternion.
    rotation = Math::Euler(node.IsScalar() ? Vec3(0, node.As<float>(), 0) : node.As<Vec3>());
}

void ReadColor(Color& color, const ContentNode& node)
{
    if (!node.IsScalar())
        return ReadMembers(Ref::To(color), node);
    // The text is tried as it stands, then with '#' in front, so that content can leave out a sign
    // that may begin a comment in YAML.
    std::optional<Color> parsed = Color::Parse(node.Text());
    if (!parsed)
        parsed = Color::Parse('#' + node.Text());
    if (!parsed)
        node.Fail(fmt::format("'{}' is not a colour", node.Text()));
    color = *parsed;
}

void ReadCurve(Curve& curve, const ContentNode& node)
{
    // A list replaces only the keys, while the other forms replace the whole curve. Text that is
    // neither word is read as a number and gives a constant.
    if (node.IsList())
        curve.keys = node.As<std::vector<Curve::Key>>();
    else if (node.Text() == "linear")
        curve = Curve::Linear(0, 0, 1, 1);
    else if (node.Text() == "ease")
        curve = Curve::EaseInOut(0, 0, 1, 1);
    else
        curve = Curve::Constant(node.As<float>());
}

void ReadGradient(Gradient& gradient, const ContentNode& node)
{
    // A single colour becomes one key at time 0. A list is always taken as keys, so [1, 0, 0] is
    // three keys and not a colour.
    gradient.keys =
        node.IsList() ? node.As<std::vector<Gradient::Key>>() : std::vector{Gradient::Key{0, node.As<Color>()}};
}

} // namespace

void Describe(Type<Vec2>& type)
{
    DescribeVector(type);
}

void Describe(Type<Vec3>& type)
{
    DescribeVector(type);
}

void Describe(Type<Vec4>& type)
{
    DescribeVector(type);
}

void Describe(Type<Quat>& type)
{
    // Content does not set these by name, since the reader takes angles instead; they are
    // described for the registry's other uses.
    type.Field("x", &Quat::x);
    type.Field("y", &Quat::y);
    type.Field("z", &Quat::z);
    type.Field("w", &Quat::w);
    type.Reader(&ReadRotation);
}

void Describe(Type<Color>& type)
{
    type.Field("r", &Color::r);
    type.Field("g", &Color::g);
    type.Field("b", &Color::b);
    type.Field("a", &Color::a);
    type.Reader(&ReadColor);
}

void Describe(Type<Rect>& type)
{
    // With no reader, a list fills these in order, so [0, 0, 20, 10] is 20 wide and 10 high.
    // Changing the order would change what such lists mean.
    type.Field("x", &Rect::x);
    type.Field("y", &Rect::y);
    type.Field("width", &Rect::width);
    type.Field("height", &Rect::height);
}

void Describe(Type<Bounds>& type)
{
    type.Field("center", &Bounds::center);
    type.Field("size", &Bounds::size);
}

void Describe(Type<Curve::Key>& type)
{
    // A key written as [0, 1] sets the time and the value and leaves both tangents as they were.
    type.Field("time", &Curve::Key::time);
    type.Field("value", &Curve::Key::value);
    type.Field("inTangent", &Curve::Key::inTangent);
    type.Field("outTangent", &Curve::Key::outTangent);
}

void Describe(Type<Curve>& type)
{
    type.Field("keys", &Curve::keys);
    type.Reader(&ReadCurve);
}

void Describe(Type<Gradient::Key>& type)
{
    type.Field("time", &Gradient::Key::time);
    type.Field("color", &Gradient::Key::color);
}

void Describe(Type<Gradient>& type)
{
    type.Field("keys", &Gradient::keys);
    type.Reader(&ReadGradient);
}

} // namespace Platform
