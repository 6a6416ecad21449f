/*
 * Checks how a device is scored and what a weak or strong score changes in quality level, scene
 * objects, camera, materials and screen size. Boot describes a device, runs the start-up jobs so
 * that the decision is made, and only then loads the scene whose components act on it. Device,
 * Screen, Quality and Clock are shared state, so a check depends on the steps before it in the
 * same test.
 */
#include "engine/boot/fidelity/DisplaySettings.h"
#include "engine/boot/fidelity/FidelityFacade.h"
#include "engine/boot/fidelity/LowFidelitySwaps.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Quality.h"
#include "platform/render/Screen.h"
#include "tests/engine/boot/BootTest.h"

using namespace BrellowEngine;

namespace {

class Fidelity : public BootTest {
protected:
    static void UseDevice(int processors, int memory, int graphicsMemory)
    {
        Device::Description().processorCount = processors;
        Device::Description().systemMemoryMegabytes = memory;
        Device::Description().graphicsMemoryMegabytes = graphicsMemory;
    }

    // Memory and processors alone separate the two devices; graphics memory is 512 for both.
    void Boot(bool isWeak)
    {
        UseDevice(isWeak ? 2 : 8, isWeak ? 500 : 4000, 512);
        LoadScene(R"(
- name: Fidelity
  FidelityFacade: {_lowFidelityQuality: Low, _lowFidelityCameraFarClip: 80, _targetFrameRate: 50}
  InitialisationProxy: {_targetScript: .}
)");
        // Until the jobs have run, the answer is low fidelity, on the strong device too.
        EXPECT_TRUE(FidelityFacade::_pIsLowFidelity());
        ASSERT_TRUE(FinishJobs());
        LoadScene(R"(
- {name: Spray, DeactivateOnLowFidelity: }
- {name: Eye, Camera: , DeactivateOnLowFidelity: {_components: .}}
- {name: Swap, SwapGameObjectOnLowFidelity: {originalGO: Rich, lowFiGO: Plain}}
- {name: Rich}
- {name: Plain, active: false}
)");
        // This scene's camera arrived after the jobs, so the settings are applied to it by hand.
        FidelityFacade::ApplyCameraSettings(Find<Camera>());
    }

    // Sets a screen size, lets a new limiter run for one frame and returns the size it left.
    Vec2 Limited(int width, int height)
    {
        Screen::SetSize(width, height);
        Add<GraphicsLimiter>();
        Step();
        return Screen::Size();
    }
};

} // namespace

TEST_F(Fidelity, ScoresBelowBetweenAndAboveTheTable)
{
    // Each case is processors, memory, graphics memory and the expected score. The third device
    // has half of each figure of the first and gets half its score, 125 against 250.
    const std::array<int, 4> cases[] = {
        {2, 500, 128, 250}, {6, 3000, 2048, 1250}, {1, 250, 64, 125}, {3, 1250, 320, 375}};
    for (const auto [processors, memory, graphicsMemory, score] : cases) {
        UseDevice(processors, memory, graphicsMemory);
        DeviceAnalyser analyser;
        analyser.CalculateScores();
        EXPECT_FLOAT_EQ(analyser._pOverallScore(), score);
    }
}

TEST_F(Fidelity, AWeakDeviceGetsTheCheapScene)
{
    Boot(true);
    EXPECT_EQ(Quality::LevelNames()[Quality::Level()], "Low");
    EXPECT_EQ(Clock::TargetFrameRate(), 50);
    // Spray names no components and goes as a whole. Eye names its camera, so the object stays and
    // just the camera is disabled.
    EXPECT_FALSE(Scenes::Find("Spray") || Scenes::Find("Rich") || Find<Camera>()->IsEnabled());
    EXPECT_TRUE(Scenes::Find("Plain") && Scenes::Find("Eye"));
    EXPECT_EQ(Find<Camera>()->farClip, 80);
    // Both sides are halved, which brings the shorter one from 1440 to 720 and keeps the
    // proportions.
    EXPECT_EQ(Limited(1440, 3040), Vec2(720, 1520));
}

TEST_F(Fidelity, AStrongDeviceKeepsEverythingButASharpScreenIsStillLimited)
{
    Boot(false);
    EXPECT_EQ(Quality::LevelNames()[Quality::Level()], "High");
    EXPECT_TRUE(Scenes::Find("Spray") && Scenes::Find("Rich"));
    EXPECT_NE(Find<Camera>()->farClip, 80);

    EXPECT_EQ(Limited(600, 1024), Vec2(600, 1024));
    EXPECT_EQ(Clock::TargetFrameRate(), 50);
    // The shorter side goes from 1440 to 1080, a factor of 0.75, so 3040 becomes 2280.
    EXPECT_EQ(Limited(3040, 1440), Vec2(2280, 1080));
    // Here the factor is two thirds, and the frame rate drops from 50 to 30 along with the size.
    EXPECT_EQ(Limited(1080, 1920), Vec2(720, 1280));
    EXPECT_EQ(Clock::TargetFrameRate(), 30);
    EXPECT_TRUE(Screen::KeepsAwake());

    Screen::SetSize(1440, 2960);
    Add<SetScreenSleepTimeout>();
    Add<ScreenResolutionSetter>();
    ASSERT_TRUE(FinishJobs());
    // Both sides shrink by about 0.648: 1440 to 934 and 2960 to 1919.
    EXPECT_EQ(Screen::Size(), Vec2(934, 1919));
    EXPECT_FALSE(Screen::KeepsAwake());
}

TEST_F(Fidelity, MaterialsAreSwappedByTheTableAndKeptWithoutARow)
{
    const auto water = Asset::Create<Material>(), flat = Asset::Create<Material>(), rock = Asset::Create<Material>();
    LowFidelityMaterialLookUp::_pInstance()->_rows = {{water, flat}};
    const auto pool = Add<MeshRenderer>();
    const auto stone = SceneObject::Create("Stone", &pool->Owner())->AddComponent<MeshRenderer>();
    pool->SetMaterial(water);
    stone->SetMaterial(rock);
    const auto swap = [&](Handle<Material> only, Handle<Material> cheap) {
        // The object is inactive while the component is added, so its fields are set before it
        // wakes and swaps.
        pool->Owner().SetActive(false);
        const auto component = pool->Owner().AddComponent<LowFidelityMaterialSwap>();
        component->_specificNormalMaterial = only;
        component->_lowFiMaterial = cheap;
        component->_affectChildren = true;
        pool->Owner().SetActive(true);
        return std::pair(pool->GetMaterial(), stone->GetMaterial());
    };

    // Without a specific material the table decides: water has a row and becomes flat, rock has
    // none and stays.
    EXPECT_EQ(swap({}, {}), std::pair(flat, rock));
    // With a specific material given, rock becomes water directly. The pool already wears flat,
    // which is not the material asked for, so it is left alone.
    EXPECT_EQ(swap(rock, water), std::pair(flat, water));
}
