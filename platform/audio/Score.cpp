/*
 * Turns text into timed notes. Words are split at white space and read in order, each starting
 * where the score's length so far ends; a rest only adds to that length, and a `|` is skipped. The
 * first unreadable word throws, so a partly filled score is never returned.
 */
#include "platform/audio/Score.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace Platform {
namespace {

constexpr float CONCERT_PITCH = 440;
constexpr int CONCERT_OCTAVE = 4;

std::optional<float> ReadPositive(std::string_view text)
{
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so `440x` is refused, as are NaN and infinity.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

/// A note name with its octave, or a frequency.
std::optional<float> ReadPitch(std::string_view text)
{
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G')
        return ReadPositive(text);

    // Octaves begin at C, so C to G lie below the A of their own octave: C4 is -9 semitones, or
    // 440 * 2^(-9/12), about 261.6 Hz.
    constexpr int SEMITONES_FROM_A[] = {0, 2, -9, -7, -5, -4, -2};
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    if (text.size() != (accidental ? 3 : 2) || text.back() < '0' || text.back() > '9')
        return std::nullopt;
    const int semitones = SEMITONES_FROM_A[text[0] - 'A'] + accidental + 12 * (text.back() - '0' - CONCERT_OCTAVE);
    return CONCERT_PITCH * std::exp2(semitones / 12.f);
}

bool Append(Score& score, std::string_view word)
{
    const size_t colon = word.find(':');
    const auto length = colon == word.npos ? 1.f : ReadPositive(word.substr(colon + 1));
    if (!length)
        return false;

    const std::string_view chord = word.substr(0, colon);
    // After the last note `from` is one past the size, which ends the loop. The `<=` lets an empty
    // chord or a trailing `+` through as an empty note, which then fails to read.
    for (size_t from = 0; chord != "-" && from <= chord.size();) {
        const size_t to = std::min(chord.find('+', from), chord.size());
        const auto hertz = ReadPitch(chord.substr(from, to - from));
        if (!hertz)
            return false;
        score.notes.push_back({score.length, *length, *hertz});
        from = to + 1;
    }
    score.length += *length;
    return true;
}

} // namespace

Score Score::Parse(std::string_view text)
{
    Score score;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word != "|" && !Append(score, word))
            throw std::invalid_argument(fmt::format("'{}' is not a note, a chord or a rest", word));
    }
    return score;
}

} // namespace Platform
