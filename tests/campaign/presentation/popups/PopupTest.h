/*
 * Gives the popup tests a common fixture: it loads a set of popup templates with a connection to
 * the simulated service, and offers helpers that press, read and measure what is on screen.
 * LoadPopups() has to run first, because Connection() and Simulation() use the instance that the
 * scene creates. A test usually calls Offer() for campaigns or Prize() for a claimed prize, shows
 * a popup and then works it with Press(). The helpers wait before they return, so that replies and
 * animations are over when a test looks.
 */
#pragma once

#include "app/Types.h"
#include "campaign/client/connection/OrbiqConnectInternal.h"
#include "campaign/client/simulation/TestContent.h"
#include "campaign/presentation/popups/OrbiqPopups.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiProbe.h"
#include "tests/platform/ui/UiTest.h"

namespace VantrixOrbiqSDK {

using Code = OrbiqConnectResponseCode;
using testing::ElementsAre;
using testing::IsEmpty;

/// The real popups over the simulated service, worked by touch.
class PopupTest : public UiTest {
public:
    PopupTest() { Velmor::RegisterAllTypes(); }

    void LoadPopups(const std::string& set, bool portrait = true)
    {
        Screen::SetSize(portrait ? 540 : 1280, portrait ? 960 : 720);
        // Doubled braces are how fmt writes a single one, so the text that results is plain scene
        // markup.
        LoadScene(fmt::format("- {{use: templates/campaign/samples/connection, with: {{orientation: {}}}}}\n"
                              "- {{name: Input, EventSystem: }}\n- use: templates/campaign/{}\n",
                              portrait ? "Portrait" : "Landscape", set));
        Step();
    }

    static OrbiqConnectInternal& Connection() { return *OrbiqConnectInternal::baseInstance; }
    // The cast to a reference throws std::bad_cast if the connection does not run on the
    // simulation.
    static OrbiqLocalTestAPI& Simulation() { return dynamic_cast<OrbiqLocalTestAPI&>(Connection().GetAPI()); }
    static std::vector<std::string> Open() { return OrbiqPopups::GetPopupNames(); }

    /// Long enough for a reply and an animation.
    void Wait() { Pass(0.7); }

    /// Touches the first button of that name that a finger can reach.
    void Press(std::string_view name)
    {
        // An animation still running could keep the button out of reach, hence a wait before the
        // search as well as after the tap.
        Wait();
        for (const auto& [button, point] : UiProbe::ReachableButtons()) {
            if (button->Name() == name) {
                Tap(point);
                return Wait();
            }
        }
        // The exception fails the test at once. A test can also expect it, to show that a button
        // is out of reach.
        throw std::runtime_error(fmt::format("No button '{}' can be reached.", name));
    }

    void PressBack()
    {
        InputFeed::KeyDown(Key::Escape);
        InputFeed::KeyUp(Key::Escape);
        Settle();
        Wait();
    }

    static bool Shows(std::string_view text)
    {
        // A part of a visible text is enough for a match.
        return std::ranges::any_of(UiProbe::VisibleTexts(),
                                   [&](const auto& shown) { return Text::Contains(shown, text); });
    }

    void ExpectNothingCutOff()
    {
        Wait();
        for (const Handle<Label>& label : UiProbe::VisibleLabels())
            EXPECT_FALSE(label->LaidOut().Overflows()) << label->Text();
        // Cards and their Close buttons must lie within the screen's height, or a player could not
        // close the popup.
        for (const Handle<Box>& box : Scenes::FindComponents<Box>()) {
            const Rect rect = box->ScreenRect();
            if (box->Name() == "Card" || box->Name() == "Close")
                EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.y + rect.height <= Screen::Size().y)
                    << box->Owner().Path();
        }
    }

    /// Has the simulation offer this many campaigns to a new user.
    CampaignList Offer(int count)
    {
        Simulation().RequestCampaignsCampaignCount(count);
        CampaignList campaigns;
        // No user id is passed, so the service hands out a new one, which is kept in user for
        // later calls. The reply has to arrive during the Wait() below, as the callback fills a
        // local variable.
        Connection().RequestCampaigns(std::nullopt,
                                      [&](const auto& list, const OptionalText& id, Code, const std::string&) {
                                          campaigns = list.value();
                                          user = id;
                                      });
        Wait();
        return campaigns;
    }

    OrbiqConnect::OnClaimCampaignCompleted RecordClaim()
    {
        return [this](const CampaignRewardPtr&, Code code, const std::string&) { claims.push_back(code); };
    }

    /// A claimed prize. `extra` holds further members.
    static std::shared_ptr<OrbiqCampaignHistoryInternal> Prize(std::string_view method, std::string_view extra = "")
    {
        // The text in extra goes in front of prize_image, so it has to end with a comma unless it
        // is empty. It may repeat a member from above, such as prize_name, and the later value
        // then counts.
        return std::make_shared<OrbiqCampaignHistoryInternal>(Json::Parse(fmt::format(
            "{{'campaign_id':'c1','campaign_name':'Reef Week','prize_name':'A plush turtle','redemption_method':'{}',"
            "'winning_message':'A plush turtle is yours!','redemption_code':'AB12-CD34-EF56-GH78',"
            "'redemption_url':'https://example.com/prize','redemption_steps':'Show this at the till.',"
            "'terms_and_conditions':'One for each player.','end_date':'2031-01-01 12:00:00',{} 'prize_image':'{}'}}",
            method, extra, TestContent::DefaultImageUrl)));
    }

    static constexpr char Bonus[] =
        "'in_game_reward':{'campaign_id':'c1','campaign_name':'Reef Week','currency_amount':12500,"
        "'currency':{'currency_name':'Coins','currency_image':'content://campaign/parcel.png'}},";
    static constexpr char Logo[] = "'campaign_logo_image':'content://campaign/parcel.png',";

    // Stands in until Offer() replaces it with the id from the service.
    OptionalText user = "player";
    // Holds the result codes of the claims in the order of their replies.
    std::vector<Code> claims;
};

} // namespace VantrixOrbiqSDK
