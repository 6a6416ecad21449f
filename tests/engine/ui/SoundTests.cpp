/*
 * Checks the sound system by what the mixer and the sound players really do. Volumes and mutes go
 * through channels to mixer levels in decibels and are kept between runs; music alternates between
 * two tracks; effects and loops borrow players from pools of fixed size. Start-up takes some
 * frames, so most tests begin through a helper that steps the world before handing out the facade.
 * The small pools, two one-shot players and one loop unless a test asks for more, make it easy to
 * run out.
 */
#include "engine/ui/sound/SoundFacade.h"
#include "platform/content/ContentPack.h"
#include "platform/content/Resources.h"
#include "tests/engine/ui/UiWorld.h"
#include "tests/support/Restarts.h"

using namespace BrellowEngine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using enum SoundFacade::eVolumeChannels;

// Loads the scene without stepping, which leaves start-up unfinished; one test quits at just that
// point. The groups file has to be provided before the scene that uses it. The alarm plays the
// same clip as CASH but with priority 10.
void LoadSound(World& world, std::string_view facade = "{_oneShotPoolSize: 2, _loopingPoolSize: 1}")
{
    ContentPack::Provide("sounds/groups/test.yaml", R"(
music: {T_NIGHT: {resourceLoadedAudioClips: sounds/music}}
effects: {T_ALARM: {audioClips: sounds/effects#cash, poolPriority: 10}}
)");
    world.LoadScene(R"(
- {name: Jobs, InitialisationFacade: }
- {use: templates/boot/sound, SoundFacade: )" +
                    std::string(facade) + "}");
}

Handle<SoundFacade> StartSound(World& world, std::string_view facade = "{_oneShotPoolSize: 2, _loopingPoolSize: 1}")
{
    LoadSound(world, facade);
    world.Step(3);
    EXPECT_THAT(world.log.Errors(), IsEmpty());
    return SoundFacade::_pInstance();
}

// Reads the mixer itself and not the facade, so an expected level covers the whole way from
// setting to output.
float Level(std::string_view parameter)
{
    return Resources::Load<Mixer>("sounds/mixer")->Decibels(parameter).value();
}

TEST(Volumes, SurviveARestartAndAQuitDuringStartUp)
{
    Restarts restarts;
    restarts.Run([&] {
        UiWorld world(restarts.Folder());
        StartSound(world);
        SoundFacade::SetVolumeLevel(MUSIC_MASTER, 0.1f, false);
        SoundFacade::UserMuteChannel(SFX_MASTER, true);
    });
    restarts.Run([&] {
        UiWorld world(restarts.Folder());
        // This run ends before its first frame. Quitting then must not write default volumes over
        // the saved ones, which the third run checks.
        LoadSound(world);
    });
    restarts.Run([&] {
        UiWorld world(restarts.Folder());
        StartSound(world);
        EXPECT_EQ(SoundFacade::GetVolumeLevel(MUSIC_MASTER), 0.1f);
        // A level of 0.1 is 20 times log10 of 0.1, or -20 decibels. Muted channels stand at -80.
        EXPECT_FLOAT_EQ(Level("MusicMasterVolume"), -20);

        SoundFacade::RequestMuteChannel(SFX_MASTER, true, "ad");
        // The user's mute and a requested mute are kept apart: releasing "ad" leaves the channel
        // silent until the user's own mute is lifted.
        SoundFacade::RequestMuteChannel(SFX_MASTER, false, "ad");
        EXPECT_EQ(Level("SFXMaster"), -80);
        SoundFacade::UserMuteChannel(SFX_MASTER, false);
        EXPECT_EQ(Level("SFXMaster"), 0);
    });
}

TEST_F(UiTest, MusicCrossFadesBetweenTwoTracksAndGameSoundsReturnWithTheNextScene)
{
    const Handle<SoundFacade> sound = StartSound(*this);
    const Handle<SoundSource> first = Named<SoundSource>("Music1"), second = Named<SoundSource>("Music2");
    sound->PlayMusic("MUSIC");
    // Asking for the music that already plays must not start it again on the second track.
    sound->PlayMusic("MUSIC");
    EXPECT_TRUE(first->IsPlaying() && !second->IsPlaying());

    sound->PlayMusic("T_NIGHT", 1);
    Pass(0.5);
    // Halfway through the one-second fade both tracks stand at the same level, at about 0.29 of
    // full amplitude.
    EXPECT_NEAR(Level("Music1Volume"), -10.7, 0.5);
    EXPECT_NEAR(Level("Music2Volume"), -10.7, 0.5);
    Pass(0.6);
    EXPECT_TRUE(!first->IsPlaying() && second->IsPlaying());

    sound->FadeMusicOut(0.2f);
    sound->FadeGameSFXOut(0.2f, true);
    Pass(0.3);
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_EQ(Level("SFXGameVolume"), -80);
    // Loading another scene brings the faded game sounds back to full level without a call to the
    // facade.
    Scenes::Load("Empty");
    EXPECT_EQ(Level("SFXGameVolume"), 0);
}

TEST_F(UiTest, AFullPoolYieldsItsOldestPlayerOnlyToAHigherPriority)
{
    const Handle<SoundFacade> sound = StartSound(*this);
    std::vector<std::string> completed;
    const auto note = [&](const SoundFacadeSoundEffectInfo& group) { completed.push_back(group.soundGroupName); };
    const Handle<SoundSource> oldest = sound->PlayOneShotSFX("CASH", 0, note);
    sound->PlayOneShotSFX("POINTS", 0, note);
    EXPECT_EQ(oldest->Name(), "OneShotSFXPool1");
    // Both players are taken and WHOOSH has no higher priority, so it gets none. The alarm does,
    // and takes over the player that started first.
    EXPECT_EQ(sound->PlayOneShotSFX("WHOOSH"), nullptr);
    EXPECT_EQ(sound->PlayOneShotSFX("T_ALARM", 0, note), oldest);
    // The alarm that is still playing is reused at a higher pitch, 1.1 instead of 1, and no second
    // player is taken.
    EXPECT_EQ(sound->PlayOneShotSFX("T_ALARM", 0, note, "", "SoundSpawnBehaviourIncreasePitch"), oldest);
    EXPECT_FLOAT_EQ(oldest->pitch, 1.1f);
    Pass(5);
    // CASH was pushed out and never reports an end. The alarm was asked for twice but reports
    // once, because both requests shared one player.
    EXPECT_THAT(completed, ElementsAre("POINTS", "T_ALARM"));
}

TEST_F(UiTest, ALoopFollowsItsObjectUntilStoppedEvenBeforeItsDelayIsOver)
{
    const Handle<SoundFacade> sound = StartSound(*this);
    const Handle<SceneObject> gull = SceneObject::Create("Gull");
    const Handle<SoundSource> cry = sound->PlayLoopingSFX("GULLY", gull, 0, {}, "bird");
    gull->SetPosition({1, 2, 3});
    Pass(20);
    EXPECT_EQ(sound->GetPlayingAudioSourceByTag("bird"), cry);
    EXPECT_EQ(cry->Owner().Position(), gull->Position());
    // The only looping player is busy, so there is no sound to return.
    EXPECT_EQ(sound->PlayLoopingSFX("CAR"), nullptr);

    sound->StopAllLoopingAudioByTrackedTransform(gull);
    Step();
    bool hasCompleted = false;
    // The loop is stopped within its five-second delay, before it has sounded. Its callback must
    // run all the same, or whoever waits for it would wait forever.
    sound->StopLoopingAudioByAudioSource(sound->PlayLoopingSFX("CAR", 5, [&] { hasCompleted = true; }));
    Step();
    EXPECT_TRUE(hasCompleted);
}

TEST_F(UiTest, ASpawnBehaviourChangesTheSoundThatIsAlreadyPlaying)
{
    const Handle<SoundFacade> sound = StartSound(*this);
    const auto play = [&](std::string_view behaviour) {
        return sound->PlayOneShotSFX("T_ALARM", 0.f, {}, "", behaviour);
    };
    // With no alarm playing yet there is nothing to make louder, so this starts an ordinary sound.
    const Handle<SoundSource> alarm = play("SoundSpawnBehaviourIncreaseExistingVolume");
    alarm->volume = 0.5f;

    EXPECT_EQ(play("SoundSpawnBehaviourIncreaseExistingVolume"), alarm);
    EXPECT_FLOAT_EQ(alarm->volume, 0.6f);
    EXPECT_EQ(play("SoundSpawnBehaviourRetrigger"), alarm);
    // Retriggering starts the same player afresh and puts its volume back to 1, while the base
    // behaviour below takes a player of its own.
    EXPECT_EQ(alarm->volume, 1);
    EXPECT_NE(play("SoundSpawnBehaviourBase"), alarm);
}

TEST_F(UiTest, LoopsAreFoundAndStoppedByTheirGroupClipOrTag)
{
    const Handle<SoundFacade> sound =
        StartSound(*this, "{_oneShotPoolSize: 2, _loopingPoolSize: 4, _debugReportPoolStatus: true}");
    const Handle<SceneObject> car = SceneObject::Create("Car");
    car->SetPosition({4, 0, 0});
    const Handle<SoundSource> cash = sound->PlayOneShotSFX("CASH", car, 0, {}, "bird");
    const Handle<SoundSource> gull = sound->PlayLoopingSFX("GULLY", Vec3{1, 2, 3}, 0, {}, "bird");
    const Handle<SoundSource> otherGull = sound->PlayLoopingSFX("GULLY", 0, {}, "bird");
    const Handle<SoundSource> engine = sound->PlayLoopingSFX("CAR", car, 0, {}, "engine");
    Step();
    EXPECT_EQ(gull->Owner().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(cash->Owner().Position(), car->Position());
    // Matches a report from before the first sound, with both one-shot players unused and the used
    // list empty.
    EXPECT_TRUE(log.Has("Unused Elements\nOneShotSFXPool0\nOneShotSFXPool1\n\n\nUsed Elements\n"));

    // The list starts with a wrong entry to show that the search replaces its content and does not
    // add to it.
    SoundFacade::Sources sources = {engine};
    sound->GetAllPlayingAudioSourcesByTag("bird", sources);
    // A tag finds one-shots and loops alike, here with the one-shot first.
    EXPECT_THAT(sources, ElementsAre(cash, gull, otherGull));
    sound->GetAllPlayingAudioSourcesByClipName("gully", sources);
    EXPECT_THAT(sources, ElementsAre(gull, otherGull));
    EXPECT_EQ(sound->GetPlayingAudioSourceByClipName("cash"), cash);
    EXPECT_EQ(sound->GetPlayingAudioSourceByClipName("car"), engine);
    EXPECT_EQ(sound->GetPlayingAudioSourceByClipName("splash"), nullptr);

    sound->StopAllLoopingAudioByGroupName("GULLY");
    Step();
    EXPECT_FALSE(gull->IsPlaying() || otherGull->IsPlaying());
    EXPECT_TRUE(engine->IsPlaying());
    // CASH carries this tag too, but only loops are stopped: the last line of the test finds it
    // still playing.
    sound->StopAllLoopingAudioByTag("bird");
    EXPECT_TRUE(engine->IsPlaying());
    sound->StopAllLoopingAudioByTag("engine");
    EXPECT_FALSE(engine->IsPlaying());
    Step();

    const Handle<SoundSource> again = sound->PlayLoopingSFX("GULLY");
    // The car loop has already stopped, so this finds nothing and must leave the gull alone.
    sound->StopAllLoopingAudioByClipName("car");
    EXPECT_TRUE(again->IsPlaying());
    sound->StopAllLoopingAudioByClipName("gully");
    EXPECT_FALSE(again->IsPlaying());
    sound->PlayLoopingSFX("CAR");
    sound->PlayLoopingSFX("GULLY");
    sound->StopAllLoopingAudio();
    Step();
    sound->GetAllPlayingAudioSourcesByClipName("car", sources);
    EXPECT_THAT(sources, IsEmpty());
    EXPECT_TRUE(cash->IsPlaying());
}

} // namespace
