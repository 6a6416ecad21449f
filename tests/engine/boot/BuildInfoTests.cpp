/*
 * Checks how build text is parsed into typed values with fallbacks, and how a boot address is
 * decoded.
 */
#include "engine/boot/BootParams.h"
#include "engine/boot/ForgelBuildInfo.h"
#include "platform/base/Text.h"
#include "platform/render/Screen.h"
#include "tests/engine/boot/BootTest.h"

using namespace BrellowEngine;
using testing::ElementsAre;
using BuildInfo = BootTest;

TEST_F(BuildInfo, TheBuildWritesWholeNumbersForRemoteConfigurationToCompare)
{
    EXPECT_GT(Text::ParseInt(ForgelBuildInfo::_pVersion()), 0);
    EXPECT_GT(Text::ParseInt(ForgelBuildInfo::_pBambooVersion()), 0);
    EXPECT_TRUE(DateTime::Parse(ForgelBuildInfo::_pBuildDate()));
    EXPECT_TRUE(AppVersionFacade::_pAppVersion());
}

TEST_F(BuildInfo, TheFirstLineWinsAndEmptyOrBadValuesGiveDefaults)
{
    // The text mixes line endings, a repeated key, a blank title, a line without "=" and a width
    // that is no number. A value ends at a second "=", so "URL=a=b" gives "a".
    ForgelBuildInfo::Initialize(
        "VERSION=305\r\nVERSION=400\n\nTITLE=\nURL=a=b\nBARE\nDEFINES=FOO_BAR_1 BAR_2\nWIDTH=wide\n"
        "HEIGHT=77\nSPLIT_APK=TRUE\nEXPORT_FORMAT=AAB\nLANGS=EN|FR");
    EXPECT_EQ(ForgelBuildInfo::_pVersion(), "305");
    EXPECT_EQ(ForgelBuildInfo::_pTitle(), "Project Title");
    EXPECT_EQ(ForgelBuildInfo::GetVar("URL"), "a");
    EXPECT_EQ(ForgelBuildInfo::GetDefine("BAR_"), "2");
    // "wide" cannot be parsed, so the screen's own width stands in, while 77 is taken as written.
    EXPECT_EQ(ForgelBuildInfo::_pWidth(), Screen::Width());
    EXPECT_EQ(ForgelBuildInfo::_pHeight(), 77);
    EXPECT_TRUE(ForgelBuildInfo::_pSplitApk() && ForgelBuildInfo::_pWantAab());
    EXPECT_THAT(ForgelBuildInfo::GetLanguages("DE"), ElementsAre("EN", "FR"));

    // Initialising again drops the earlier values: the languages fall back to the one passed in.
    ForgelBuildInfo::Initialize("");
    EXPECT_THAT(ForgelBuildInfo::GetLanguages("DE"), ElementsAre("DE"));
    EXPECT_FALSE(AppVersionFacade::_pAppVersion());
}

TEST_F(BuildInfo, ABootUrlThatIsNoWebAddressNamesAFile)
{
    // Percent escapes are decoded but "+" is kept, not turned into a space.
    EXPECT_EQ(BootParams::ValidateURL("https%3A//host/a+b"), "https://host/a+b");
    EXPECT_EQ(BootParams::ValidateURL("a%20b"), "file:///" + ContentPack::Root().string() + "/a b");
}
