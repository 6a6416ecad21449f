/*
 * Checks the tool that builds an ad surface while a scene is being edited and moves it against a
 * wall. The fixture places one tool in the world, and Edit() stands for a change of its settings
 * followed by one step. Outside of editing the tool has to leave the scene alone.
 */
#include "campaign/presentation/ads/OrbiqInGameAdTool.h"
#include "campaign/presentation/ads/surfaces/OrbiqInGameAdGroup.h"
#include "tests/campaign/presentation/ads/AdWorld.h"

namespace VantrixOrbiqSDK {
namespace {

using Snap = OrbiqInGameAdTool::TrySnapToSurfaceResult;

class AdTool : public AdTest {
public:
    void Edit()
    {
        tool->OnSettingsEdited();
        Step();
    }
    Vec3 Size() const { return tool->GetComponent<MeshRenderer>()->LocalBounds().size; }

    Handle<OrbiqInGameAdTool> tool = Add<OrbiqInGameAdTool>();
};

TEST_F(AdTool, BuildsASurfaceOfItsFormatAndKeepsItInThatFormatsGroup)
{
    Edit();
    EXPECT_FALSE(Find<OrbiqInGameAd>()) << "it does nothing in a running game";

    OrbiqInGameAdTool::SetSceneBeingEdited(true);
    Edit();
    // A repeated edit must not list the surface twice, so Ads still holds one entry below.
    Edit();
    const auto landscape = Find<OrbiqInGameAdGroup>();
    EXPECT_EQ(Size(), Vec3(5, 2.5, 0));
    EXPECT_EQ(landscape->Name(), "AdGroup_OrbiqInGameAdTool_Landscape");
    EXPECT_EQ(landscape->Ads.size(), 1u);
    EXPECT_TRUE(landscape->Material);

    tool->_format = OrbiqInGameAdFormat::Custom;
    Edit();
    EXPECT_EQ(Size(), Vec3(5, 5, 0));
    // The handle turns null because the group is destroyed once its last surface has left it.
    EXPECT_FALSE(landscape);
    EXPECT_EQ(Find<OrbiqInGameAdGroup>()->TextureId, "MyTextureID");

    DestroyNow(&tool->Owner());
    EXPECT_FALSE(Find<OrbiqInGameAdGroup>());
}

TEST_F(AdTool, SnapsToTheWallInFrontOfIt)
{
    EXPECT_EQ(tool->TrySnapToSurface(), Snap::MissingMesh);
    tool->RebuildMesh();
    EXPECT_EQ(tool->TrySnapToSurface(), Snap::SurfaceNotFound);
    EXPECT_EQ(tool->Owner().Position(), Math::Zero);

    LoadScene("- {name: Wall, position: [0, 0, 21], BoxCollider: {size: [40, 40, 2]}}");
    // The wall is 2 deep around z = 21, so its near face lies at 20 and the tool stops 0.01 in
    // front.
    EXPECT_EQ(tool->TrySnapToSurface(), Snap::Success);
    EXPECT_NEAR(tool->Owner().Position().z, 19.99, 1e-3);
}

} // namespace
} // namespace VantrixOrbiqSDK
