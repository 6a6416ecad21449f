/*
 * Turns short YAML recipes into samples and judges them by numbers: length, peak, zero crossings
 * and the values at both ends. The scene tests instead put a listener and a source into a small
 * world, step its frames, and ask the source whether it plays and how it is heard. Mixer levels
 * are set by parameter name and reach the source through its group and that group's parent. The
 * device tests steer the audio library by environment variables, which belong to the whole process
 * and must be set before the device is opened.
 */
#include "platform/audio/Sound.h"
#include "platform/audio/SoundSource.h"
#include "platform/base/Files.h"
#include "platform/content/ContentNode.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/World.h"

#include <fstream>
#include <thread>

using namespace Platform;

namespace {

// Mistakes in a recipe surface here as a ContentError, before anything is synthesised.
Handle<SoundClip> Clip(std::string_view yaml)
{
    return ContentNode::Parse(yaml, "sound.yaml").As<Handle<SoundClip>>();
}

// Widens to int first, so that the lowest sample, -32768, has a positive counterpart. The span
// must not be empty, since the maximum of nothing is undefined.
int Peak(std::span<const int16_t> samples)
{
    return std::ranges::max(samples | std::views::transform([](int sample) { return std::abs(sample); }));
}

// Counts the steps from below zero to zero or above, one per cycle of a simple wave, so a
// one-second span gives the pitch in hertz. The samples -3, 0, 5, -2, 1 give 2.
int RisingCrossings(std::span<const int16_t> samples)
{
    int count = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        count += samples[i - 1] < 0 && samples[i] >= 0;
    return count;
}

class Sounds : public WorldTest {
protected:
    Sounds()
    {
        // Provided before the scene is loaded, because the scene's source names a group of this
        // mixer.
        ContentPack::Provide("sounds/desk.yaml",
                             "{Effects: {parent: Master, parameter: Fx}, Master: {parameter: All}}");
        // The listener is turned by 90, so that a source moved along z is heard fully from one
        // side.
        LoadScene(R"(
- {name: Ear, rotation: 90, SoundListener: }
- SoundSource: {group: "sounds/desk#Effects", clip: {voices: {notes: A4, step: 0.45}}})");
        source = Find<SoundSource>();
    }

    Handle<SoundSource> source;
};

using Recipes = WorldTest;

TEST_F(Recipes, PlayTheirNotesInTuneAndInTime)
{
    // Four notes of two steps fill four seconds, and the last release adds 0.01, hence 4.01.
    const auto clip = Clip("{tempo: 120, voices: {notes: 'A4:2 | -:2 C#4:2 100:2', release: 0.01}}");
    const std::vector<int16_t> samples = Synthesise(clip->Recipe());
    EXPECT_NEAR(clip->Length(), 4.01, 1e-4);
    EXPECT_NEAR(samples.size(), clip->Length() * SOUND_SAMPLE_RATE, 1);
    // A release of 0.01 s rings on into the next second: 440 * 0.01 gives about 4 crossings in the
    // rest, and 277 * 0.01 lifts the last note from 100 to about 102.
    const int hertz[] = {440, 4, 277, 102};
    for (int second = 0; second < 4; ++second)
        EXPECT_NEAR(RisingCrossings(std::span(samples).subspan(second * SOUND_SAMPLE_RATE, SOUND_SAMPLE_RATE)),
                    hertz[second], 2);
}

TEST_F(Recipes, NeitherClipNorClickInAnyTimbre)
{
    for (const Enumerator& timbre : Enumerators<ETimbre>()) {
        // The doubled braces are fmt's escape for single ones. A voice volume of 9 and an attack
        // of 0 invite overshoot and a click.
        const auto recipe = fmt::format("{{volume: 0.8, reverb: 0.3, voices: {{wave: {}, notes: C3+E3+G3 C7, step: "
                                        "0.2, slide: 7, volume: 9, attack: 0}}}}",
                                        timbre.name);
        const std::vector<int16_t> samples = Synthesise(Clip(recipe)->Recipe());
        // The recipe's volume alone sets the peak: 0.8 * 32767 is about 26214, however loud the
        // voice is.
        EXPECT_NEAR(Peak(samples), 0.8 * INT16_MAX, 3) << timbre.name;
        EXPECT_LT(Peak(std::span(samples).first(3)), 500) << timbre.name;
        EXPECT_LT(Peak(std::span(samples).last(3)), 50) << timbre.name;
    }
}

TEST_F(Recipes, ALoopsTailRunsOnIntoItsStart)
{
    // The note makes 50.25 cycles in its second, so it stops a quarter of a cycle past a whole
    // number, far from zero. Without its tail carried round to the start, the loop would jump
    // there.
    const auto clip = Clip("{loop: true, voices: {notes: '- 50.25', release: 0.5, lowpass: 900}}");
    const std::vector<int16_t> samples = Synthesise(clip->Recipe());
    // The release of half a second does not lengthen a loop.
    EXPECT_EQ(samples.size(), 2u * SOUND_SAMPLE_RATE);
    EXPECT_GT(samples.back(), 10000);
    EXPECT_NEAR(samples.front(), samples.back(), 200);
}

TEST_F(Recipes, AReverbRingsOnAfterTheNoteAndFades)
{
    // A tenth of a second of A4: without reverb the sound ends with it, with reverb its echoes fill the silence after.
    const auto samplesWith = [](float reverb) {
        return Synthesise(
            Clip(fmt::format("{{reverb: {}, voices: {{notes: A4, step: 0.1, release: 0.01}}}}", reverb))->Recipe());
    };
    // At 0.2 s the dry sound, 0.1 s of note and 0.01 s of release, is well over.
    const size_t noteEnd = SOUND_SAMPLE_RATE / 5;
    EXPECT_LT(samplesWith(0).size(), noteEnd);
    const std::vector<int16_t> wet = samplesWith(0.5f);
    const int echo = Peak(std::span(wet).subspan(noteEnd, SOUND_SAMPLE_RATE / 5));
    EXPECT_GT(echo, 1000);
    // The last tenth of a second must have sunk below a quarter of the first echoes.
    EXPECT_LT(Peak(std::span(wet).last(SOUND_SAMPLE_RATE / 10)), echo / 4);
}

TEST_F(Recipes, EverySoundOfThePackCanBeHeard)
{
    // The music is a file of its own, while effects are entries of one file, addressed by the name
    // after the hash sign.
    std::vector<std::string> paths{"sounds/music"};
    for (const auto& [name, recipe] : ContentNode::Load("sounds/effects").Entries())
        paths.push_back("sounds/effects#" + name);
    for (const std::string& path : paths) {
        const std::vector<int16_t> samples = Synthesise(Resources::Load<SoundClip>(path)->Recipe());
        EXPECT_GT(Peak(samples), 3000) << path;
        // Ends that nearly meet make no click, whether the sound repeats or begins and ends near
        // silence.
        EXPECT_NEAR(samples.front(), samples.back(), 300) << path;
    }
    EXPECT_GE(Resources::Load<SoundClip>("sounds/music")->Length(), 60);
    EXPECT_EQ(Resources::Load<Mixer>("sounds/mixer")->Decibels("SFXGameVolume"), 0);
}

TEST_F(Recipes, MistakesAreReported)
{
    // In turn: an unknown note, a chord that breaks off, a note of no length, no voices, a tempo
    // of zero and an excessive repeat.
    for (const char* yaml : {"voices: {notes: H4}", "voices: {notes: C4+}", "voices: {notes: 'C4:0'}", "voices: []",
                             "{tempo: 0, voices: {notes: C4}}", "voices: {notes: C4, repeat: 100000}"})
        EXPECT_THROW(Clip(yaml), ContentError) << yaml;
    // Following parents round this circle would not end, so loading has to refuse it.
    ContentPack::Provide("sounds/knot.yaml", "{A: {parent: B}, B: {parent: A}}");
    EXPECT_THROW(Resources::Load<Mixer>("sounds/knot"), ContentError);
}

TEST_F(Sounds, EndByTheUnscaledClockWithoutADevice)
{
    // With scaled time standing still, a source can end only by unscaled time.
    Clock::SetTimeScale(0);
    // Brackets the end from both sides: for 30 frames the source must still play after 29 and have
    // stopped after 32.
    const auto playsFor = [&](int frames) {
        source->Play();
        Step(frames - 1);
        const bool wasPlaying = source->IsPlaying();
        Step(3);
        return wasPlaying && !source->IsPlaying();
    };
    EXPECT_TRUE(playsFor(30));
    // Double pitch runs through the clip twice as fast, so 30 frames become 15.
    source->pitch = 2;
    EXPECT_TRUE(playsFor(15));

    source->loop = true;
    source->Play();
    Step(200);
    EXPECT_TRUE(source->IsPlaying());
    // A looping source does not end by itself, so what stops it here is its owner being switched
    // off.
    source->Owner().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(Sound::HasDevice());
}

TEST_F(Sounds, AreHeardThroughTheMixerAndFromWhereTheyAre)
{
    const Handle<Mixer> mixer = Resources::Load<Mixer>("sounds/desk");
    source->volume = 0.5f;
    mixer->SetDecibels("Fx", -20);
    mixer->SetDecibels("All", -20);
    // Each -20 dB is a factor of 0.1, and the group's level multiplies with its parent's: 0.5 *
    // 0.1 * 0.1 = 0.005.
    EXPECT_NEAR(source->Heard().gain, 0.005, 1e-6);
    mixer->SetDecibels("All", -80);
    // -80 dB counts as silence, exactly 0, where the plain formula would leave a factor of 0.0001.
    EXPECT_EQ(source->Heard().gain, 0);
    EXPECT_EQ(mixer->Decibels("Fx"), -20);
    EXPECT_FALSE(mixer->SetDecibels("Missing", 0));

    // Without a group the silenced mixer no longer applies, which leaves the volume of 0.5 and the
    // distance: 0.5 / 5 = 0.1.
    source->group = nullptr;
    source->spatialBlend = 1;
    source->Owner().SetPosition({0, 0, 5});
    EXPECT_NEAR(source->Heard().gain, 0.1, 1e-4);
    EXPECT_NEAR(source->Heard().pan, -1, 1e-4);
    source->rollOff = ERollOff::LINEAR;
    // The source stands 5 away, just where the linear roll-off reaches zero.
    source->maxDistance = 5;
    EXPECT_NEAR(source->Heard().gain, 0, 1e-4);
}

TEST_F(Sounds, AMissingDeviceIsAWarning)
{
    setenv("ALSOFT_DRIVERS", "none", 1);
    Sound::OpenDevice();
    source->Play();
    Step(2);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr("no sound device")));
}

TEST_F(Sounds, ReachADevice)
{
    // The sound library can record to a file in place of loudspeakers.
    const TemporaryFolder folder;
    const std::filesystem::path settings = folder.Path() / "alsoft.conf", recording = folder.Path() / "heard.wav";
    std::ofstream(settings) << "drivers=wave\nsample-type=int16\n[wave]\nfile=" << recording.string() << '\n';
    setenv("ALSOFT_CONF", settings.c_str(), 1);
    // This variable would override the drivers named in the settings file.
    unsetenv("ALSOFT_DRIVERS");
    Sound::OpenDevice();
    ASSERT_TRUE(Sound::HasDevice());

    source->SetClip(Clip("{loop: true, voices: {notes: 'A4:5'}}"));
    source->loop = true;
    source->Play();
    // Reads the recording while it is still being written. The buffer holds at least 65 samples
    // and 64 are skipped as header, so Peak gets one zero sample even from a missing or empty
    // file. An odd last byte, half a sample, is left out of the copy.
    const auto hasSounded = [&] {
        constexpr size_t HEADER_BYTES = 128;
        // The device runs in real time, which stepping frames does not pass.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string bytes = Files::TryRead(recording).value_or("");
        std::vector<int16_t> samples(std::max(bytes.size(), HEADER_BYTES + 2) / 2);
        std::memcpy(samples.data(), bytes.data(), bytes.size() & ~size_t{1});
        return Peak(std::span(samples).subspan(HEADER_BYTES / 2)) > 5000;
    };
    EXPECT_TRUE(StepUntil(hasSounded));
    Away(1);
    EXPECT_TRUE(source->IsPlaying());
}

} // namespace
