/*
 * Tests that a snapshot groups like assets, sorts the groups by total size and can be compared
 * with a saved one. The tests make assets, take a snapshot and check its texture groups as short
 * strings, and its text in parts.
 */
#include "tests/support/World.h"
#include "tools/debug/assets/AssetLogger.h"

using namespace BrellowEngine;
using namespace AssetLogger;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class AssetReport : public WorldTest {
protected:
    // The texture outlives a dropped handle: tests ignore the result and still expect it in the
    // snapshot.
    static Handle<Texture> NewTexture(std::string name, int side)
    {
        const auto texture = Asset::Create<Texture>(side, side, Color::White);
        texture->SetName(std::move(name));
        texture->EditPixels();
        return texture;
    }

    // Each group becomes its count and name. The count is negative in a difference that lost
    // assets, and a group without a name ends in a space.
    static std::vector<std::string> Textures(const Snapshot& snapshot)
    {
        std::vector<std::string> groups;
        for (const AssetInfo& group : snapshot._textureInfos)
            groups.push_back(fmt::format("{} {}", group._count, group._name));
        return groups;
    }
};

} // namespace

TEST_F(AssetReport, GroupsLikeAssetsFromTheLargestTotalDown)
{
    NewTexture("small", 8);
    // The two nameless textures have 2 × 48 × 48 = 4608 pixels together, more than the 4096 of the
    // large one, so their group comes first though each is smaller.
    NewTexture("large", 64);
    for (int i = 0; i < 2; ++i)
        NewTexture("", 48);
    Asset::Create<Mesh>();
    Asset::Create<Material>();
    Asset::Create<SoundClip>();

    const Snapshot snapshot = CreateSnapshot();
    EXPECT_THAT(Textures(snapshot), ElementsAre("2 ", "1 large", "1 small"));
    for (const char* part :
         {"Texture:         4 (", "Texture          48*48   format: RGBA8          name: [no name]\n",
          " vertexCount: 0 ", " shader: Lit\n", " channels: 1 "})
        EXPECT_THAT(snapshot.ToString(), HasSubstr(part));
}

TEST_F(AssetReport, EqualTotalsKeepTheirOrder)
{
    std::vector<std::string> expected;
    // Sorts that do not keep equal items in order often do so for a short list, so a few textures
    // would prove little. Sorting by name would show too, as "10" would come before "2".
    for (int i = 0; i < 100; ++i)
        expected.push_back("1 " + NewTexture(std::to_string(i), 4)->Name());
    EXPECT_EQ(Textures(CreateSnapshot()), expected);
}

TEST_F(AssetReport, ADifferenceListsOnlyWhatChanged)
{
    NewTexture("kept", 8);
    const auto dropped = NewTexture("dropped", 64);
    SaveSnapshot(1);
    // Only slot 1 was saved, so the numbers around it must give no difference.
    for (const int empty : {-1, 0, 2})
        EXPECT_FALSE(GetDiffWithSavedSnapshot(empty));
    EXPECT_THAT(GetDiffWithSavedSnapshot(1)->ToString(true), HasSubstr("All:         <color=#7F7F7F>    ±0</color>"));

    // No frame is stepped before the next snapshot, so the texture has to be gone at once.
    DestroyNow(dropped);
    NewTexture("new", 4);
    SceneObject::Create("New");
    const Snapshot difference = *GetDiffWithSavedSnapshot(1);
    // The order goes by signed change: 16 pixels gained come before 4096 lost. The kept texture
    // does not appear.
    EXPECT_THAT(Textures(difference), ElementsAre("1 new", "-1 dropped"));
    EXPECT_EQ(difference._pTotalGameObjects, 1);
    // Growth is shown in red, a loss in white and, as above, no change in grey.
    EXPECT_THAT(difference.ToString(true), HasSubstr("<color=#FF0000>  +1 x</color>"));
    EXPECT_THAT(difference.ToString(true), HasSubstr("<color=#FFFFFF>  -1 x</color>"));
}
