/*
 * Plays single clips of an animation set on request, without states or conditions. Play and Rewind
 * both come down to running a clip from its start, and Reconsider halts the player when a clip
 * that does not loop has ended.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/base/Log.h"

namespace Platform {

void ClipPlayer::Describe(Type<ClipPlayer>& type)
{
    type.Base<Animated>();
    type.Field("playOnEnable", &ClipPlayer::_playOnEnable);
    type.Method("Play", &ClipPlayer::Play);
    type.Method("PlayClip", &ClipPlayer::PlayClip);
    type.Method("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::Play()
{
    // Takes the first clip in the order written, and does nothing without a warning if there is
    // none.
    if (const Handle<AnimationSet> animations = Animations(); animations && !animations->States().empty())
        PlayClip(animations->States().front().clip.Name());
}

bool ClipPlayer::PlayClip(std::string_view name)
{
    const Handle<AnimationSet> animations = Animations();
    const AnimationClip* clip = animations ? animations->FindClip(name) : nullptr;
    if (!clip) {
        Log::Warning("{} has no clip '{}'", Owner().Path(), name);
        return false;
    }
    if (clip != CurrentClip() || !IsRunning()) {
        Run(clip);
        PlaceObjects();
    }
    return true;
}

void ClipPlayer::Rewind()
{
    if (!IsRunning())
        return;
    Run(CurrentClip());
    PlaceObjects();
}

bool ClipPlayer::IsPlaying() const
{
    return IsRunning() && CurrentClip() && IsActiveAndEnabled();
}

void ClipPlayer::Enabled()
{
    Animated::Enabled();
    // A clip that was asked for while the object was inactive starts now.
    if (IsPlaying())
        Rewind();
    else if (_playOnEnable)
        Play();
}

void ClipPlayer::Disabled()
{
    Animated::Disabled();
    // Since disabling halts, a clip found running in Enabled was asked for in between.
    Halt();
}

void ClipPlayer::Reconsider()
{
    // A looping clip is never halted here, whatever HasClipEnded says.
    if (HasClipEnded() && !(CurrentClip() && CurrentClip()->IsLooping()))
        Halt();
}

} // namespace Platform
