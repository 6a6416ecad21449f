/*
 * Holds the member names by which replies are looked up, so that a misspelt name fails to compile
 * instead of reading as an absent member. The envelope and `ReplyLists` index a JSON node with
 * them, and `ReturnValues` turns what is found there into texts, flags, numbers or ticks. The
 * strings are the server's spelling: a constant may be renamed freely, but its text may change
 * only together with the replies.
 */
#pragma once

/// The names of the members of the server's replies.
namespace VantrixOrbiqSDK::ReturnValueKeys {

// The envelope
inline constexpr char Message[] = "message";
inline constexpr char Status[] = "status";
inline constexpr char ResponseCode[] = "response_code";
// The functions of `ReplyLists` take their entries from here, whether it is an array or an object,
// whose member values then count in order.
inline constexpr char Data[] = "data";
inline constexpr char UserId[] = "user_id";

// Campaigns
inline constexpr char CampaignId[] = "campaign_id";
inline constexpr char CampaignName[] = "campaign_name";
inline constexpr char CampaignDescription[] = "campaign_description";
inline constexpr char StartDate[] = "start_date";
inline constexpr char EndDate[] = "end_date";
inline constexpr char TermsAndConditions[] = "terms_and_conditions";
// The constant says "box", but the member is plain "campaign_image".
inline constexpr char CampaignBoxImage[] = "campaign_image";
inline constexpr char CampaignLogoImage[] = "campaign_logo_image";
inline constexpr char CampaignPromoImage[] = "campaign_promo_image";
inline constexpr char CampaignPromoVideo[] = "campaign_promo_video";
inline constexpr char CampaignPromoVideoLooping[] = "campaign_promo_video_looping";

// Prizes and their redemption
inline constexpr char PrizeName[] = "prize_name";
inline constexpr char PrizeDescription[] = "prize_description";
inline constexpr char PrizeImage[] = "prize_image";
inline constexpr char PrizeVideo[] = "prize_video";
inline constexpr char PrizeVideoLooping[] = "prize_video_looping";
inline constexpr char WinningMessage[] = "winning_message";
inline constexpr char AlreadyClaimed[] = "already_claimed";
// `ReadHistory` ranks the entries by this value before it builds any record, so it decides which
// ones a long reply keeps.
inline constexpr char ClaimTimestamp[] = "claim_timestamp";
inline constexpr char RedemptionMethod[] = "redemption_method";
inline constexpr char RedemptionUrl[] = "redemption_url";
inline constexpr char RedemptionCode[] = "redemption_code";
inline constexpr char RedemptionSteps[] = "redemption_steps";
inline constexpr char RedemptionConfirmedTimestamp[] = "redemption_confirmed_timestamp";
// Spelt "direct" in the reply, where the constant says "visit".
inline constexpr char VisitRedemptionAllowed[] = "direct_redemption_allowed";
inline constexpr char EmailRedemptionAllowed[] = "email_redemption_allowed";
inline constexpr char QRCodePNG[] = "png_code";

// Notifications and in-game rewards
inline constexpr char NotificationId[] = "notification_id";
inline constexpr char NotificationTimestamp[] = "notification_timestamp";
inline constexpr char NotificationType[] = "notification_type";
inline constexpr char NotificationData[] = "notification_data";
inline constexpr char InGameReward[] = "in_game_reward";
// Spelt "claimed" here, but "claim" in `ClaimTimestamp`: the two are different members.
inline constexpr char InGameRewardClaimTimestamp[] = "in_game_reward_claimed_timestamp";
inline constexpr char Currency[] = "currency";
inline constexpr char CurrencyName[] = "currency_name";
inline constexpr char CurrencyImage[] = "currency_image";
inline constexpr char CurrencyAmount[] = "currency_amount";

// In-game ads
inline constexpr char SessionId[] = "session_id";
inline constexpr char AdSettings[] = "ad_settings";
inline constexpr char MinScreenArea[] = "min_screen_area";
inline constexpr char MaxDistance[] = "max_distance";
inline constexpr char MaxAngle[] = "max_angle";
inline constexpr char TextureId[] = "texture_id";
inline constexpr char TextureWidth[] = "texture_width";
inline constexpr char TextureHeight[] = "texture_height";
inline constexpr char TextureSurfaces[] = "texture_surfaces";
inline constexpr char SurfaceId[] = "surface_id";
inline constexpr char SurfacePositionX[] = "surface_position_x";
inline constexpr char SurfacePositionY[] = "surface_position_y";
inline constexpr char SurfaceWidth[] = "surface_width";
inline constexpr char SurfaceHeight[] = "surface_height";
inline constexpr char SurfaceAssets[] = "surface_assets";
// One letter short of `SurfaceAssets`, so a mix-up of the two compiles and looks up the wrong
// member.
inline constexpr char SurfaceAsset[] = "surface_asset";
inline constexpr char AssetImage[] = "asset_image";
// The unit stands only in the constant's name, not in the member's.
inline constexpr char DisplayDurationSeconds[] = "display_duration";
inline constexpr char ClickUrl[] = "click_url";
inline constexpr char ImpressionUrls[] = "impression_urls";
// Differs from `ImpressionUrls` by its last letter alone, like the pair of surface assets.
inline constexpr char ImpressionUrl[] = "impression_url";
inline constexpr char UseTestTexture[] = "use_test_texture";
inline constexpr char TestTextureIndex[] = "test_texture_index";
inline constexpr char TestTextureWidth[] = "test_texture_width";
inline constexpr char TestTextureHeight[] = "test_texture_height";

} // namespace VantrixOrbiqSDK::ReturnValueKeys
