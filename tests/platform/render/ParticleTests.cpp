/*
 * Plays a burst with a looping child and checks their particle counts, their end and that the
 * game's random source was left alone.
 */
#include "platform/render/ParticleSystem.h"
#include "tests/support/World.h"

using namespace Platform;

using Particles = WorldTest;

TEST_F(Particles, PlayWithTheirChildrenAndEndWithoutUsingTheGamesRandomNumbers)
{
    LoadScene(R"(
- ParticleSystem: {burst: 12, lifetime: 1}
  children: [{name: Trail, ParticleSystem: {loop: true, rate: 20, lifetime: 0.5}}]
)");
    const auto burst = Find<ParticleSystem>();
    const auto trail = Scenes::Find("Trail")->GetComponent<ParticleSystem>();
    RandomSource untouched = Random::Source();

    burst->Play();
    EXPECT_EQ(burst->ParticleCount(), 12);
    Pass(3);
    EXPECT_FALSE(burst->IsPlaying());
    // At 20 a second and half a second of life, about 10 are alive at once.
    EXPECT_NEAR(trail->ParticleCount(), 10, 1);

    burst->Stop();
    EXPECT_TRUE(trail->IsPlaying());
    // Living particles outlast Stop, so this waits past their 0.5 seconds.
    Pass(0.6);
    EXPECT_FALSE(trail->IsPlaying());
    EXPECT_EQ(Random::Source().Bits(), untouched.Bits());
}
