/*
 * Holds one tween and replaces it only once it is done, so a paused or rewound shake resumes and a
 * running one is not restarted.
 */
#include "platform/animation/PreparedShake.h"

namespace Platform {

void PreparedShake::Describe(Type<PreparedShake>& type)
{
    type.Field("seconds", &PreparedShake::_seconds);
    type.Field("degrees", &PreparedShake::_degrees);
    type.Field("vibrato", &PreparedShake::_vibrato);
    type.Method("Play", &PreparedShake::Play);
}

void PreparedShake::Play()
{
    constexpr float RANDOMNESS = 20;
    // A default tween counts as done, so the first call starts a shake too.
    if (_tween.IsDone())
        _tween = Tween::ShakeRotation(&Owner(), _seconds, _degrees, _vibrato, RANDOMNESS);
    _tween.Play();
}

} // namespace Platform
