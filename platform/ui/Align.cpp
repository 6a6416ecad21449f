/*
 * Lets content give the space inside a rectangle as one number, a pair or separate sides.
 */
#include "platform/ui/Align.h"

#include "platform/content/ContentNode.h"

namespace Platform {

void Insets::Describe(Type<Insets>& type)
{
    type.Field("left", &Insets::left);
    type.Field("top", &Insets::top);
    type.Field("right", &Insets::right);
    type.Field("bottom", &Insets::bottom);
    type.Reader([](Insets& insets, const ContentNode& node) {
        // `[24, 10]` becomes left 24, top 10, right 24 and bottom 10.
        if (!node.IsScalar() && node.Items().size() != 2)
            return ReadMembers(Ref::To(insets), node);
        const Vec2 each = node.IsScalar() ? Vec2(node.As<float>()) : node.As<Vec2>();
        insets = {each.x, each.y, each.x, each.y};
    });
}

} // namespace Platform
