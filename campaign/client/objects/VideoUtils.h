/*
 * Turns every audio track of a video player on or off; a player that reports no tracks is left as
 * it is.
 */
#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Prelude.h"
#include "platform/video/VideoPlayer.h"

namespace VantrixOrbiqSDK::VideoUtils {

inline void SetVideoPlayerAudioEnabled(Handle<VideoPlayer> player, bool audioEnabled)
{
    RequireArgument(player, "player");
    for (int track = 0; track < player->AudioTrackCount(); ++track)
        player->SetAudioTrackEnabled(track, audioEnabled);
}

} // namespace VantrixOrbiqSDK::VideoUtils
