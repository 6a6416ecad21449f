/*
 * Renders a recipe to 16-bit mono samples. Each note is built from sines or filtered noise under
 * an envelope and added to a float mix, which then gets its reverb, a faded end, the folding of a
 * loop's tails and a scaling to its peak. LastSecond supplies both the reported length and the
 * size of the mix, so the two agree. Nothing mutable is shared between calls, so clips can be
 * synthesised on several threads at once.
 */
#include "platform/audio/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

namespace Platform {
namespace {

constexpr float RATE = SOUND_SAMPLE_RATE;
constexpr float TAU = 2 * std::numbers::pi_v<float>;
constexpr float SHORTEST_RAMP = 0.002f; // Anything steeper is heard as a click.
constexpr float REVERB_TAIL = 1.2f;
// Used both as the level below which a decaying sound is dropped and as the lowest peak to scale
// by.
constexpr float INAUDIBLE = 1e-4f;
constexpr size_t BLOCK = 32; // Samples between updates of envelope and pitch.

/// A sine within a timbre. `fade` is how fast it dies away, as a multiple of the note's own rate.
struct Overtone {
    float ratio;
    float level;
    float fade = 1;
};

// `decay` is the seconds in which a note falls to 1/e, about 0.37, unless the voice sets its own.
// At 0 the note holds its level.
struct Instrument {
    std::vector<Overtone> overtones;
    float decay = 0;
};

Instrument InstrumentOf(ETimbre timbre)
{
    switch (timbre) {
    case ETimbre::TRIANGLE: return {{{1, 1}, {3, -0.11f}, {5, 0.04f}}};
    case ETimbre::SQUARE: return {{{1, 1}, {3, 0.33f}, {5, 0.18f}, {7, 0.1f}, {9, 0.05f}}};
    case ETimbre::SAW: return {{{1, 1}, {2, 0.5f}, {3, 0.33f}, {4, 0.22f}, {5, 0.15f}, {6, 0.1f}, {7, 0.05f}}};
    case ETimbre::BELL: return {{{1, 1}, {2, 0.3f, 1.5f}, {2.76f, 0.18f, 2.5f}, {5.4f, 0.08f, 5}}, 0.5f};
    case ETimbre::MARIMBA: return {{{1, 1}, {4, 0.25f, 5}, {9.9f, 0.05f, 14}}, 0.25f};
    case ETimbre::PLUCK: return {{{1, 1}, {2, 0.5f, 1.8f}, {3, 0.28f, 3}, {4, 0.14f, 4.5f}, {5, 0.07f, 7}}, 0.45f};
    case ETimbre::KEYS: return {{{1, 1}, {2, 0.3f, 2}, {3, 0.08f, 3}, {7, 0.03f, 12}}, 1.1f};
    case ETimbre::FLUTE: return {{{1, 1}, {2, 0.18f}, {3, 0.06f}}};
    // The first two sines are slightly apart and beat against each other: at 440 Hz, 1.004 is 1.76
    // Hz higher, so the sound swells 1.76 times a second.
    case ETimbre::PAD: return {{{1, 0.7f}, {1.004f, 0.35f}, {1.997f, 0.16f}, {3.005f, 0.05f}}};
    // Noise gets the plain sine only as a filler, since AddVoice does not use its overtones.
    case ETimbre::SINE:
    case ETimbre::NOISE: break;
    }
    return {{{1, 1}}};
}

size_t Samples(double seconds)
{
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0) * RATE));
}

// An S-curve that is flat at both ends, so ramps meet steady levels without a corner. 0.25 gives
// about 0.16, and 0.5 gives 0.5.
float Smooth(float t)
{
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

float Release(const Voice& voice)
{
    return std::max(voice.release, SHORTEST_RAMP);
}

/// The loudness and pitch of one note over time.
struct Envelope {
    float Level(float time) const
    {
        const float attack = std::max(voice.attack, SHORTEST_RAMP);
        // The second ramp stays at 1 until `held` and reaches 0 one release later: held for 1
        // second with a release of 0.5, it is at 0.5 after 1.25 seconds.
        return voice.volume * Smooth(time / attack) * Smooth(1 - (time - held) / Release(voice)) *
               std::exp(-time * fadeRate);
    }

    float Hertz(float time) const
    {
        const float wobble = voice.vibrato * std::sin(TAU * voice.vibratoRate * time);
        // Semitones add up in the exponent, so a transpose of 12 doubles the pitch. The slide is
        // complete when `held` ends and stays there through the release.
        return hertz * std::exp2((voice.transpose + voice.slide * std::min(time / held, 1.f) + wobble) / 12);
    }

    // Held by reference, so the voice must outlive the envelope.
    const Voice& voice;
    float hertz;
    float held;
    float fadeRate;
};

/// Adds `wave()` under the envelope. `tune(hertz)` precedes each block and says whether that pitch can be played.
void AddShaped(std::span<float> out, const Envelope& envelope, float gain, auto tune, auto wave)
{
    // Each block computes the level at its end and climbs there in equal steps, which avoids
    // jumps. A pitch that cannot be played aims for 0 instead of returning, so a slide can bring
    // the sound back.
    float level = 0;
    for (size_t first = 0; first < out.size(); first += BLOCK) {
        const float time = (first + BLOCK) / RATE;
        const float next = tune(envelope.Hertz(time)) ? envelope.Level(time) : 0;
        const float step = (next - level) / BLOCK;
        for (float& sample : out.subspan(first, std::min(BLOCK, out.size() - first)))
            sample += wave() * gain * (level += step);
        // An attack is quiet too, so a low level ends the note only once its decay time has
        // passed. Without a decay this is never true.
        if (level < INAUDIBLE && time * envelope.fadeRate > 1)
            return;
    }
}

void AddSine(std::span<float> out, const Envelope& envelope, float gain)
{
    // A point turned round the unit circle is far cheaper than a sine for each sample.
    double x = 1, y = 0, cosine = 1, sine = 0;
    // Changes only the angle of each turn, not the point itself, so the wave stays continuous when
    // the pitch moves. Above half the sample rate a sine would fold back as a false lower tone,
    // hence the limit a little below it.
    const auto tune = [&](float hertz) {
        cosine = std::cos(double{TAU} * hertz / RATE);
        sine = std::sin(double{TAU} * hertz / RATE);
        return hertz < RATE * 0.45f;
    };
    AddShaped(out, envelope, gain, tune, [&] {
        // Both lines need the old x, so the new one waits in `turned`.
        const double turned = x * cosine - y * sine;
        y = x * sine + y * cosine;
        x = turned;
        return static_cast<float>(y);
    });
}

/// A band of noise around the note's pitch.
void AddNoise(std::span<float> out, const Envelope& envelope, std::minstd_rand& random)
{
    float low = 0, band = 0, coefficient = 0, gain = 0;
    const auto tune = [&](float hertz) {
        // The upper clamp makes the sine's angle 30 degrees at most and the coefficient 1 at most,
        // which keeps the filter from running away. The lower one keeps it above 0 for the
        // division in `gain`, which makes up for the narrower band of low pitches.
        coefficient = 2 * std::sin(TAU / 2 * std::clamp(hertz, 10.f, RATE / 6) / RATE);
        gain = 1 / std::sqrt(coefficient);
        return true;
    };
    AddShaped(out, envelope, 1, tune, [&] {
        const float white = 2.f * random() / static_cast<float>(random.max()) - 1;
        low += coefficient * band;
        band += coefficient * (white - low - band);
        return band * gain;
    });
}

void Lowpass(std::span<float> samples, float hertz)
{
    // The share of the way that each of the two filters moves towards its input per sample: the
    // higher the cutoff, the nearer to 1 and the less is removed.
    const float pull = 1 - std::exp(-TAU * hertz / RATE);
    float first = 0, second = 0;
    for (float& sample : samples) {
        first += pull * (sample + 1e-12f - first); // The offset keeps silence out of the slow denormal range.
        sample = second += pull * (first - second);
    }
}

void AddVoice(std::span<float> mix, const Voice& voice, double beat)
{
    const Instrument instrument = InstrumentOf(voice.wave);
    const float decay = voice.decay > 0 ? voice.decay : instrument.decay;
    const float fadeRate = decay > 0 ? 1 / decay : 0;
    // One generator serves all the voice's notes, so noise notes differ from each other, yet its
    // fixed seed makes every synthesis of a recipe alike.
    std::minstd_rand random;
    std::vector<float> sound;

    for (const Score::Note& note : voice.notes.notes) {
        // `beat` is in seconds: at a tempo of 120 it is 0.5, so a note of length 2 with a step of
        // 0.25 is held for 0.25 seconds.
        const float held = note.length * voice.step * beat;
        sound.assign(Samples(held + Release(voice)), 0);
        if (voice.wave == ETimbre::NOISE)
            AddNoise(sound, {voice, note.hertz, held, fadeRate}, random);
        else
            for (const Overtone& overtone : instrument.overtones)
                AddSine(sound, {voice, note.hertz * overtone.ratio, held, fadeRate * overtone.fade}, overtone.level);
        if (voice.lowpass > 0)
            Lowpass(sound, voice.lowpass);

        // A note is rendered once and added again for each round. With a start of 1, a step of 0.5
        // and a score of length 8, a note at 2 falls in round 1 on beat 1 + (8 + 2) * 0.5 = 6.
        for (int round = 0; round < voice.repeat; ++round) {
            const size_t first = Samples((voice.start + (round * voice.notes.length + note.start) * voice.step) * beat);
            for (size_t i = 0; i < sound.size() && first + i < mix.size(); ++i)
                mix[first + i] += sound[i];
        }
    }
}

/// A delay line that is read and written at one place, which then moves on by a sample.
class DelayLine {
public:
    // Reading a place before writing it delays by exactly `length` samples, which must be above 0.
    explicit DelayLine(size_t length) : _line(length) {}

    float& Here() { return _line[_at]; }
    void Advance() { _at = _at + 1 == _line.size() ? 0 : _at + 1; }

private:
    std::vector<float> _line;
    size_t _at = 0;
};

/// Damped echoes side by side, then smeared by two all-pass filters. It runs sample by sample, each echo and filter
/// keeping only its delay line: a copy of a minute of music for the echoes would double the memory that synthesis
/// takes while the park loads.
void AddReverb(std::span<float> mix, float amount)
{
    constexpr float FEEDBACK = 0.8f;
    constexpr float BRIGHTNESS = 0.45f;

    struct Echo {
        DelayLine line;
        float damped = 0;
    };
    // No two lengths share a factor, so the echoes rarely coincide and do not ring as one tone.
    std::array<Echo, 4> echoes{Echo{DelayLine(1231)}, Echo{DelayLine(1427)}, Echo{DelayLine(1613)},
                               Echo{DelayLine(1811)}};
    std::array<DelayLine, 2> smears{DelayLine(521), DelayLine(211)};
    for (float& sample : mix) {
        float wet = 0;
        for (Echo& echo : echoes) {
            float& delayed = echo.line.Here();
            wet += delayed;
            // This smoothing sits inside the feedback, so each pass loses treble as well as level.
            // Feedback below 1 is what lets the echoes die away.
            echo.damped += BRIGHTNESS * (delayed - echo.damped);
            delayed = sample + echo.damped * FEEDBACK + 1e-12f;
            echo.line.Advance();
        }
        for (DelayLine& smear : smears) {
            float& delayed = smear.Here();
            // `delayed` refers into the line, so its old value has to be used for `wet` before
            // `stored` replaces it.
            const float stored = wet + 0.5f * delayed;
            wet = delayed - 0.5f * stored;
            delayed = stored;
            smear.Advance();
        }
        sample += wet * amount / 4;
    }
}

// Tempo must be above 0. A score of length 16 with a step of 0.25, played twice at a tempo of 120,
// is 8 beats or 4 seconds; rests at its end count. Tails add the voice's release and, with reverb,
// a fixed time.
float LastSecond(const SoundRecipe& recipe, bool withTails)
{
    float last = 0;
    for (const Voice& voice : recipe.voices) {
        const float beats = voice.start + voice.notes.length * voice.step * voice.repeat;
        last = std::max(last, beats * 60 / recipe.tempo + (withTails ? Release(voice) : 0));
    }
    return last + (withTails && recipe.reverb > 0 ? REVERB_TAIL : 0);
}

void FadeEnd(std::span<float> mix, float seconds)
{
    const size_t count = std::min(Samples(seconds), mix.size());
    // Works back from the last sample, which becomes 0. An empty mix skips the loop and its
    // division.
    for (size_t i = 0; i < count; ++i)
        mix[mix.size() - 1 - i] *= static_cast<float>(i) / count;
}

} // namespace

float SoundRecipe::Length() const
{
    // A loop leaves its tails out, so that it comes round on the beat.
    return LastSecond(*this, !loop);
}

std::vector<int16_t> Synthesise(const SoundRecipe& recipe)
{
    const size_t length = Samples(recipe.Length());
    if (length == 0)
        return {};

    std::vector<float> mix(Samples(LastSecond(recipe, true)));
    for (const Voice& voice : recipe.voices)
        AddVoice(mix, voice, 60.0 / recipe.tempo);
    if (recipe.reverb > 0)
        AddReverb(mix, recipe.reverb);
    FadeEnd(mix, recipe.reverb > 0 ? REVERB_TAIL / 2 : SHORTEST_RAMP);
    // Only a loop has a mix longer than `length`. Its tails are added to the start, where they
    // sound beneath the next round, and the modulo also serves a tail longer than the loop. The
    // fade has to come first, or the tail would break off audibly.
    for (size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);

    // Starting above 0 keeps a silent mix from dividing by zero.
    float peak = INAUDIBLE;
    for (const float sample : mix)
        peak = std::max(peak, std::abs(sample));
    // The loudest sample lands at the volume's share of the 16-bit range, so the cast cannot
    // overflow. Voice volumes therefore count only in relation to each other.
    const float gain = std::clamp(recipe.volume, 0.f, 1.f) / peak * (INT16_MAX - 1);
    std::vector<int16_t> samples(length);
    std::ranges::transform(mix, samples.begin(), [gain](float sample) { return static_cast<int16_t>(sample * gain); });
    return samples;
}

} // namespace Platform
