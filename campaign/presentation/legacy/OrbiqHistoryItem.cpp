/*
 * Fills one history row from a reward and passes its button presses on. Configure stores the user,
 * reward and callback, then sets the logo and the texts. The logo arrives through a callback that
 * may come late, after the row has been given another reward, so the reward's id travels with the
 * request as a cookie. The texts depend on the orientation at the time of Configure.
 */
#include "campaign/presentation/legacy/OrbiqHistoryItem.h"

#include "campaign/client/records/RedemptionUtils.h"
#include "campaign/client/textures/TextureUtils.h"
#include "campaign/presentation/legacy/OrbiqTermsPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignHistoryList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {

void OrbiqHistoryItem::Describe(Type<OrbiqHistoryItem>& type)
{
    type.Field("logoRoot", &OrbiqHistoryItem::logoRoot);
    type.Field("smallLogo", &OrbiqHistoryItem::smallLogo);
    type.Field("title", &OrbiqHistoryItem::title);
    type.Field("description", &OrbiqHistoryItem::description);
    type.Field("expiration", &OrbiqHistoryItem::expiration);
    type.Field("yourCodeLabel", &OrbiqHistoryItem::yourCodeLabel);
    type.Field("yourCode", &OrbiqHistoryItem::yourCode);
    // The layout reaches the two button handlers by these names, so a name changed here must
    // change there too.
    type.Method("OnRedeem", &OrbiqHistoryItem::OnRedeem);
    type.Method("OnShowTerms", &OrbiqHistoryItem::OnShowTerms);
}

void OrbiqHistoryItem::Configure(const OptionalText& userID, const HistoryPtr& historicalReward,
                                 OnRedeemAction onRedeem)
{
    RequireArgument(historicalReward, "historicalReward");
    _userID = userID;
    // Stored before InitLogo runs, because OnLogoReceived compares the cookie with the id of this
    // reward.
    _historicalReward = historicalReward;
    _onRedeem = std::move(onRedeem);
    InitLogo(historicalReward);
    InitTexts(historicalReward);
}

void OrbiqHistoryItem::OnRedeem()
{
    CallWithCopies(_onRedeem, _userID, _historicalReward);
}

void OrbiqHistoryItem::OnShowTerms()
{
    if (_historicalReward)
        OrbiqTermsPopup::ShowInScene(_historicalReward->termsAndConditions(), nullptr);
}

void OrbiqHistoryItem::InitLogo(const HistoryPtr& historicalReward)
{
    SetActive(logoRoot, historicalReward->hasLogo());
    if (!historicalReward->hasLogo())
        return;
    // Hidden until the new logo arrives, so a reused row does not show the logo of its former
    // reward meanwhile.
    SetActive(smallLogo, false);
    historicalReward->GetLogoTexture(historicalReward->id(), TextureReceiver(this, &OrbiqHistoryItem::OnLogoReceived));
}

// If the row asked for reward A and was then configured for B, the answer for A fails the
// comparison and its texture goes back to the cache. The image then stays hidden until the answer
// for B.
void OrbiqHistoryItem::OnLogoReceived(const OptionalText& cookie, Handle<Texture> texture)
{
    if (cookie != IdOf(_historicalReward) || !texture)
        return ReleaseToCache(texture);
    SetActive(smallLogo, true);
    InitSmallLogoSprite(texture);
}

void OrbiqHistoryItem::InitSmallLogoSprite(Handle<Texture> texture)
{
    DestroySmallLogoSpriteIfExists();
    _smallLogoTexture.Reset(texture);
    _smallLogoSprite = TextureUtils::CreateSprite(texture);
    smallLogo->SetSprite(_smallLogoSprite);
}

// The sprite goes before the texture it is drawn from.
void OrbiqHistoryItem::DestroySmallLogoSpriteIfExists()
{
    _smallLogoSprite = {};
    _smallLogoTexture.Reset();
}

void OrbiqHistoryItem::InitTexts(const HistoryPtr& historicalReward)
{
    SetText(title, historicalReward->campaignName());
    if (IsPortrait())
        InitPortraitTexts(historicalReward);
    else
        InitLandscapeTexts(historicalReward);
}

// The code label and the code are set whether or not there is a code, as a reused row may still
// hold those of another reward.
void OrbiqHistoryItem::InitLandscapeTexts(const HistoryPtr& historicalReward)
{
    const bool hasCode = RedemptionUtils::IsCodeRedemptionMethod(historicalReward->redemptionMethod());
    SetText(description, historicalReward->prizeName());
    SetText(expiration, OrbiqCampaignHistoryItemCommon::GetExpiration(historicalReward));
    SetActive(yourCodeLabel, hasCode);
    SetText(yourCode, hasCode ? historicalReward->redemptionCode() : "");
}

// Portrait puts the details into one rich text and leaves the expiration and code widgets
// untouched.
void OrbiqHistoryItem::InitPortraitTexts(const HistoryPtr& historicalReward)
{
    SetRichText(description, OrbiqCampaignHistoryItemPortrait::GetDescription(historicalReward));
}

} // namespace VantrixOrbiqSDK
