/*
 * Plays the sample scenes the way a user would, pressing labelled buttons and then checking which
 * popups are open, which texts show and which scene is current. The fixture adds scene loading and
 * text field lookup to what PopupTest offers. Each test is one long session: a press relies on the
 * state that the earlier presses left behind, so steps cannot be moved freely.
 */
#include "campaign/samples/DefaultSampleDirector.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/TextField.h"
#include "tests/campaign/presentation/popups/PopupTest.h"

namespace VantrixOrbiqSDK {
namespace {

class Samples : public PopupTest {
public:
    // The size is set before the scene loads, so that the cut-off check measures a layout made for
    // a portrait screen.
    void Load(std::string_view scene)
    {
        Screen::SetSize(540, 960);
        Scenes::Load(scene);
        ExpectNothingCutOff();
    }
    static Handle<TextField> Field(std::string_view name) { return Scenes::Find(name)->GetComponent<TextField>(); }
};

TEST_F(Samples, TheFullSampleWinsAPrizeAndAnnouncesItsBonusOnce)
{
    Load("DefaultSamplePortrait");
    Press("Notifications");
    EXPECT_TRUE(Shows("User ID hasn't been set."));
    Press("Showcase");
    Press("Accept");
    // Accepting the showcase marks it as seen, so this second press finds nothing left and brings
    // up the message instead of a popup.
    Press("Showcase");
    EXPECT_TRUE(Shows("All showcase campaigns have been seen."));

    // Only some of the simulation's campaigns have a bonus.
    CampaignList offered;
    // The emptiness test comes first because there is no offered[0] before the first draw.
    while (offered.empty() || !offered[0]->inGameRewardForRedemption())
        offered = Offer(1);
    Field("User")->SetText(*user);
    Press("Request campaigns");
    Press("Accept");
    Press("Select reward");
    EXPECT_THAT(Open(), ElementsAre("OrbiqCampaignClaimPopup"));
    Press("Close");
    Press("History");
    EXPECT_TRUE(Shows("1 rewards in history."));
    Press("Close");
    Press("Refresh redemptions");
    Press("Notifications");
    EXPECT_THAT(Open(), ElementsAre("OrbiqInGameRewardPopup"));
    Press("Ok");
    // Time runs on after Ok so that a repeated announcement would have the chance to open.
    Pass(31);
    EXPECT_THAT(Open(), IsEmpty());
    Press("Clear rewards");
    EXPECT_TRUE(Shows("Rewards cleared."));
}

TEST_F(Samples, TheFullSampleEditsItsConnectionAndTurnsTheScreen)
{
    Load("DefaultSamplePortrait");
    Field("Country")->SetText("deu");
    // The field rewrites its input: the three-letter "deu" reads back as "DE".
    EXPECT_EQ(Field("Country")->Text(), "DE");
    Find<DefaultSampleDirector>()->OnLanguageOverrideDone("fr");
    EXPECT_EQ(Connection().language(), "fr");
    EXPECT_FALSE(Scenes::Find("Settings"));

    Connection().environment(OrbiqEnvironment::Production);
    Step(2);
    EXPECT_EQ(Find<Dropdown>()->Index(), 1);
    Tap(UiProbe::TouchPoint(*Scenes::Find("Settings")).value());
    Tap(UiProbe::TouchPoint(*Scenes::Find("Key")).value());
    InputFeed::Type("hush");
    Settle();
    Field("Key")->EndEditing();
    // The cast to a reference throws for any other type, so this also checks that Production talks
    // through OrbiqServerAPI.
    EXPECT_EQ(dynamic_cast<OrbiqServerAPI&>(Connection().GetAPI()).ApiKey, "hush");
    EXPECT_FALSE(Shows("hush"));
    Press("Clear rewards");
    EXPECT_TRUE(Shows("Request not supported"));

    Press("Turn the screen");
    EXPECT_EQ(Scenes::CurrentName(), "DefaultSampleLandscape");
    EXPECT_GT(Screen::Width(), Screen::Height());
    EXPECT_EQ(Connection().orientation(), OrbiqPresentationOrientation::Landscape);
    Press("History");
    EXPECT_THAT(Open(), ElementsAre("OrbiqCampaignHistoryPopup"));
}

TEST_F(Samples, TheLegacySampleWinsAPrize)
{
    Load("LegacySample");
    Simulation().RequestCampaignsCampaignCount(2);
    Press("Showcase");
    Press("Accept");
    // Without the reset, the showcase accepted just before would count as seen and there would be
    // no second one to accept.
    Press("Reset seen items");
    Press("Showcase");
    Press("Accept");
    Press("Get campaigns");
    Press("Item(Clone)");
    Press("Accept");
    Press("Close");
    Press("Get reward");
    Press("Item(Clone)");
    Press("Claim");
    EXPECT_THAT(Open(), ElementsAre("OrbiqClaimPopup"));
    Press("Close");
    Press("Hide the fields");
    EXPECT_FALSE(Scenes::Find("Fields"));
    Press("History");
    EXPECT_TRUE(Shows("1 prizes in history"));
}

TEST_F(Samples, TheCustomSampleShowsItsOwnPopupsAndLeadsToTheFullOne)
{
    Load("CustomSample");
    Press("Showcase");
    EXPECT_THAT(Open(), ElementsAre("CustomSampleCampaignShowcasePopup"));
    ExpectNothingCutOff();
    Press("Accept");
    Press("Showcase");
    EXPECT_TRUE(log.Has("have been seen previously"));
    // A probability of 1 makes the failure certain, so the error popup does not depend on chance.
    Simulation().NetworkErrorProbability = 1;
    Press("Showcase");
    EXPECT_TRUE(Shows("No connection"));
    Press("Close");
    Press("Full sample");
    EXPECT_EQ(Scenes::CurrentName(), "DefaultSamplePortrait");
    EXPECT_TRUE(OrbiqConnect::instance());
}

} // namespace
} // namespace VantrixOrbiqSDK
