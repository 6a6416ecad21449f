/*
 * Reads sound recipes from content and turns them into device buffers on demand. Text that is no
 * score is reported on its own node, and the clip's reader checks the ranges that the synthesis
 * divides by or sizes its memory from. Samples is meant to be polled: it moves a clip from recipe
 * to future to buffer, and later calls share that buffer.
 */
#include "platform/audio/SoundClip.h"

#include "platform/content/ContentNode.h"

namespace Platform {

void Describe(Type<Score>& type)
{
    type.CopiedWhole();
    type.Reader([](Score& score, const ContentNode& node) {
        try {
            score = Score::Parse(node.Text());
        } catch (const std::invalid_argument& error) {
            node.Fail(error.what());
        }
    });
}

void Describe(Type<Voice>& type)
{
    type.Field("wave", &Voice::wave);
    type.Field("notes", &Voice::notes);
    type.Field("step", &Voice::step);
    type.Field("start", &Voice::start);
    type.Field("repeat", &Voice::repeat);
    type.Field("volume", &Voice::volume);
    type.Field("transpose", &Voice::transpose);
    type.Field("slide", &Voice::slide);
    type.Field("attack", &Voice::attack);
    type.Field("decay", &Voice::decay);
    type.Field("release", &Voice::release);
    type.Field("vibrato", &Voice::vibrato);
    type.Field("vibratoRate", &Voice::vibratoRate);
    type.Field("lowpass", &Voice::lowpass);
}

void Describe(Type<SoundRecipe>& type)
{
    type.Field("voices", &SoundRecipe::voices);
    type.Field("tempo", &SoundRecipe::tempo);
    type.Field("volume", &SoundRecipe::volume);
    type.Field("reverb", &SoundRecipe::reverb);
    type.Field("loop", &SoundRecipe::loop);
}

void SoundClip::Describe(Type<SoundClip>& type)
{
    type.Copied(&SoundClip::_recipe);
    type.Reader([](SoundClip& clip, const ContentNode& node) {
        constexpr float LONGEST_SECONDS = 600;
        SoundRecipe& recipe = clip._recipe;
        ReadMembers(Ref::To(recipe), node);
        const auto isSound = [](const Voice& voice) { return voice.step > 0 && voice.start >= 0 && voice.repeat > 0; };
        // Comes before the length check, since Length divides by the tempo. Written as `!(x > 0)`
        // it catches NaN as well.
        if (!(recipe.tempo > 0) || !std::ranges::all_of(recipe.voices, isSound))
            node.Fail("tempo, step and repeat must be above 0, and start not below");
        if (!(clip.Length() > 0 && clip.Length() <= LONGEST_SECONDS))
            node.Fail("a sound needs a voice with notes, and lasts ten minutes at most");
    });
}

size_t SoundClip::ByteSize() const
{
    return sizeof *this + (_buffer ? static_cast<size_t>(Length() * SOUND_SAMPLE_RATE) * sizeof(int16_t) : 0);
}

std::shared_ptr<const SoundDevice::Buffer> SoundClip::Samples()
{
    constexpr float LONGEST_AT_ONCE = 2.5f;
    if (_buffer)
        return _buffer;
    // A short clip is deferred, which wait_for does not report as a timeout, so the first call
    // synthesises it on the spot and returns a buffer. A longer one gets a thread, which works on
    // its own copy of the recipe.
    if (!_synthesis.valid())
        _synthesis =
            std::async(Length() > LONGEST_AT_ONCE ? std::launch::async : std::launch::deferred, Synthesise, _recipe);
    // get leaves the future invalid, and only the early return for a set `_buffer` keeps the next
    // call from starting over.
    if (_synthesis.wait_for(std::chrono::seconds(0)) != std::future_status::timeout)
        _buffer = std::make_shared<SoundDevice::Buffer>(_synthesis.get());
    return _buffer;
}

} // namespace Platform
