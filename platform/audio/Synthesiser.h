#pragma once

#include "platform/audio/Score.h"

#include <cstdint>
#include <vector>

namespace Platform {

enum class ETimbre { SINE, TRIANGLE, SQUARE, SAW, NOISE, BELL, MARIMBA, PLUCK, KEYS, FLUTE, PAD };

/// One instrument of a recipe and what it plays.
struct Voice {
    ETimbre wave = ETimbre::SINE;
    Score notes;
    float step = 1;  ///< Beats that a note of length 1 lasts.
    float start = 0; ///< Beats before the first note.
    int repeat = 1;
    float volume = 1;
    float transpose = 0; ///< Semitones.
    float slide = 0;     ///< Semitones that each note moves over its length.
    float attack = 0.005f;
    float decay = 0; ///< Seconds in which a note falls to a third; 0 leaves it to the timbre.
    float release = 0.05f;
    float vibrato = 0; ///< Semitones.
    float vibratoRate = 5;
    float lowpass = 0; ///< Hertz; 0 is no filter.
};

/// How a sound is made. At the default tempo a beat is a second.
struct SoundRecipe {
    /// Seconds, known without synthesising. A loop ends with its last beat, and its tails wrap round to its start.
    float Length() const;

    std::vector<Voice> voices;
    float tempo = 60;
    float volume = 0.5f; ///< The level of the loudest sample.
    float reverb = 0;
    bool loop = false;
};

inline constexpr int SOUND_SAMPLE_RATE = 44100;

/// Mono samples, the same on every call. May run on any thread.
std::vector<int16_t> Synthesise(const SoundRecipe& recipe);

} // namespace Platform
