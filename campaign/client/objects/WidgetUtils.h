#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Prelude.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/video/VideoPlayer.h"

namespace VantrixOrbiqSDK {

namespace ScrollRectUtils {

/// Back to the top left.
inline void ResetPosition(Handle<ScrollView> scrollRect)
{
    RequireArgument(scrollRect, "scrollRect");
    scrollRect->SetNormalizedPosition({0, 1});
}

} // namespace ScrollRectUtils

namespace RichTextUtils {

/// Shows the new text from its start, wherever the old one had been scrolled to.
inline void SetTextAndResetField(Handle<TextField> inputField, std::string_view text)
{
    RequireArgument(inputField, "inputField");
    inputField->SetText(text);
    inputField->ResetView();
}

} // namespace RichTextUtils

namespace VideoUtils {

inline void SetVideoPlayerAudioEnabled(Handle<VideoPlayer> player, bool audioEnabled)
{
    RequireArgument(player, "player");
    for (int track = 0; track < player->AudioTrackCount(); ++track)
        player->SetAudioTrackEnabled(track, audioEnabled);
}

} // namespace VideoUtils

} // namespace VantrixOrbiqSDK
