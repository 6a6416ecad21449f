/*
 * Registers `VideoPlayer` with `Types`, and nothing else.
 */
#include "platform/video/VideoTypes.h"

#include "platform/video/VideoPlayer.h"

namespace Platform {

void RegisterVideoTypes()
{
    Types::Register<VideoPlayer>();
}

} // namespace Platform
