/*
 * Registers two methods under the text names by which animation clips call them.
 */
#include "engine/ui/tweens/AnimationEvents.h"

namespace BrellowEngine {

void AnimationEvents::Describe(Type<AnimationEvents>& type)
{
    type.Method("ThrowFood", &AnimationEvents::ThrowFood);
    type.Method("RemoveTrawler", &AnimationEvents::RemoveTrawler);
}

} // namespace BrellowEngine
