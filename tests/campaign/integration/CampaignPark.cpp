/*
 * Gives the integration tests a loopback server that answers campaign requests, and a park that is
 * steered by drags and taps as a player would. Answers are written with single quotes, and the
 * fragments that Offer, Reward and Advertise build become JSON only when they pass through Answer.
 * Taps go to what a touch can reach at that moment, so opening and closing a popup both end with a
 * short wait before the next step.
 */
#include "tests/campaign/integration/CampaignPark.h"

#include "game/GlobalDefines.h"
#include "platform/base/Text.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Box.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiProbe.h"

CampaignServer::CampaignServer(std::string userId) : _userId(std::move(userId))
{
    // Doubled braces are fmt's way to write a literal one; only the single pair is filled in. The
    // text becomes the answer for paths that get none of their own: success with an empty list.
    const std::string answer = fmt::format(R"({{"response_code":1000,"user_id":"{}","data":[]}})", _userId);
    OnAny([answer](const Request&) { return Reply{.body = answer}; });
    Offer({"hat"});
    Answer(PRIZE, 1000, "'data':{'campaign_id':'hat','redemption_method':'CODE','redemption_code':'HAT-1'}");
}

void CampaignServer::Answer(const std::string& path, int code, const std::string& members)
{
    // The members follow a comma, so they must not be empty, or the object would end in ",}" and
    // be no JSON.
    const std::string json =
        fmt::format("{{'response_code':{},'message':'said {}','user_id':'{}',{}}}", code, code, _userId, members);
    // Each single quote is replaced, those inside values too, so no text passed in may contain an
    // apostrophe.
    On(path, {.body = Text::Replace(json, "'", "\""), .contentType = "application/json"});
}

void CampaignServer::Offer(const std::vector<std::string>& campaignIds)
{
    std::vector<std::string> campaigns;
    for (const std::string& id : campaignIds)
        campaigns.push_back(
            fmt::format("{{'campaign_id':'{0}','campaign_name':'Win a {0}','end_date':'2031-01-01 00:00:00'}}", id));
    // An empty offer is answered with its own code, 1002, not with success and an empty list.
    Answer(CAMPAIGNS, campaigns.empty() ? 1002 : 1000, "'data':[" + Text::Join(campaigns, ",") + "]");
}

// Returns a fragment to be placed in the 'data' list of an answer. The placeholders are numbered
// because the notification's id, the last argument, comes first in the text. Two rewards for one
// campaign share an id unless they are given their own.
std::string CampaignServer::Reward(const std::string& campaignId, const std::string& currency, int amount,
                                   const std::string& notificationId)
{
    return fmt::format("{{'notification_id':'{3}','notification_type':'IN_GAME_REWARD','notification_data':"
                       "{{'campaign_id':'{0}','currency':{{'currency_name':'{1}'}},'currency_amount':{2}}}}}",
                       campaignId, currency, amount, notificationId.empty() ? campaignId : notificationId);
}

// Both the picture and the ping point back to this same server, so a test can count the pings with
// Bodies("/ping").
void Advertise(CampaignServer& server)
{
    server.On("/ad.png", {.body = Texture(16, 9, Color::Red).EncodePng(), .contentType = "image/png"});
    server.Answer(CampaignServer::ADS, 1000,
                  fmt::format("'session_id':'s','ad_settings':{{'min_screen_area':0.01}},'data':[{{'texture_id':"
                              "'TestLandscape','texture_width':16,'texture_height':9,'texture_surfaces':[{{"
                              "'surface_width':16,'surface_height':9,'surface_asset':{{'campaign_id':'soda',"
                              "'asset_image':'{0}/ad.png','impression_url':'{0}/ping'}}}}]}}]",
                              server.Url()));
}

// Compares the whole path and keeps the order of the requests. A path that was not requested gives
// an empty list.
std::vector<std::string> CampaignServer::Bodies(std::string_view path) const
{
    std::vector<std::string> bodies;
    for (const Request& request : Requests())
        if (request.path == path)
            bodies.push_back(request.body);
    return bodies;
}

CampaignPark::CampaignPark(const std::string& service, GameSetup setup, const std::function<void()>& prepare)
    : OpenPark(Using(service, std::move(setup)), prepare)
{}

GameSetup CampaignPark::Using(const std::string& service, GameSetup setup)
{
    setup.options.campaigns = service;
    return setup;
}

std::string CampaignPark::Popup()
{
    const std::vector<std::string> names = OrbiqPopups::GetPopupNames();
    return names.empty() ? "" : names.back();
}

// An empty name waits until no popup is open, since Popup() is empty then. The result is settled
// before the extra 0.6 seconds, which pass on success and on timeout alike.
bool CampaignPark::WaitForPopup(std::string_view name, double limitSeconds)
{
    const bool hasOpened = WaitUntil([&] { return Popup() == name; }, limitSeconds);
    Wait(0.6);
    return hasOpened;
}

void CampaignPark::LookAt(Vec3 point)
{
    constexpr float nearEnough = 30, longestDrag = 150;
    const Vec2 middle = Screen::Size() / 2.f;
    // Each round measures afresh and drags against the offset by 0.6 of it, at most 150: an offset
    // of 100 gives a drag of 60, one of 400 would give 240 and is cut to 150. After 30 drags it
    // returns even if the point is still off the middle, so a test that depends on the view should
    // check it.
    for (int drags = 0; drags < 30; ++drags) {
        const Vec2 offset = Vec2(Camera::Main()->WorldToScreen(point)) - middle;
        if (Math::Length(offset) < nearEnough)
            return;
        Drag(middle, middle - Math::ClampLength(offset * 0.6f, longestDrag), 0.5);
        Wait(0.5);
    }
}

void CampaignPark::OpenTab()
{
    Build(GlobalDefines::SIMULATOR_AREA_ID);
    Wait(2);
    LookAt(ParkManager::GetArea(GlobalDefines::SIMULATOR_AREA_ID)->Owner().Position());
    TapWhenReady(GlobalDefines::SIMULATOR_AREA_ID);
    TapWhenReady("AREA_CAMPAIGN_TAB");
}

namespace {

// Both texts may match anywhere, in the path and in the button's name, and the first match wins.
// For a list of like buttons, such as "Item", that is the first one reported.
std::optional<Vec2> FindButton(std::string_view within, std::string_view name)
{
    for (const auto& [button, point] : UiProbe::ReachableButtons())
        if (Text::Contains(button->Owner().Path(), within) && Text::Contains(button->Name(), name))
            return point;
    return std::nullopt;
}

} // namespace

void CampaignPark::TapButton(std::string_view within, std::string_view name)
{
    if (const std::optional<Vec2> point = FindButton(within, name))
        return TapAt(*point);
    throw Playtest::PlayError(fmt::format("No button '{}' can be touched in '{}'", name, within));
}

bool CampaignPark::CanTapButton(std::string_view within, std::string_view name)
{
    return FindButton(within, name).has_value();
}

// Unlike the search for buttons, this needs the label's whole text. It touches the middle of the
// label's box.
void CampaignPark::TapText(std::string_view text)
{
    for (const Handle<Label> label : UiProbe::VisibleLabels())
        if (label->Text() == text)
            return TapAt(label->GetComponent<Box>()->ScreenRect().Center());
    throw Playtest::PlayError(fmt::format("'{}' is not on the screen", text));
}

void CampaignPark::ClosePopup()
{
    // The path names no particular popup, so this serves whichever one has a Close button in
    // reach. With none open it throws, which is why loops ask Popup() first.
    TapButton("Campaigns/", "Close");
    Wait(0.6);
}
