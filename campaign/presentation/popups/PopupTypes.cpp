/*
 * Registers the component and asset types of the presentation layer with the type system, and
 * hooks the popup stack up to the client code. The types go in by group: widgets first, then media
 * views, redemption parts, and last the popups with their lists and animation types. The long list
 * of includes serves these calls, as the templates need the listed types declared. Some headers
 * bring more than one of them: `OrbiqNonDrawingGraphic` and `OrbiqPositionIndicator`, for
 * instance, have no include under their own names.
 */
#include "campaign/presentation/popups/PopupTypes.h"

#include "campaign/client/PresentationHooks.h"
#include "campaign/presentation/media/InViewRows.h"
#include "campaign/presentation/media/OrbiqImage.h"
#include "campaign/presentation/media/OrbiqImageView.h"
#include "campaign/presentation/media/OrbiqInGameRewardView.h"
#include "campaign/presentation/media/OrbiqMediaView.h"
#include "campaign/presentation/media/OrbiqQrCodeView.h"
#include "campaign/presentation/media/OrbiqVideo.h"
#include "campaign/presentation/media/OrbiqVideoView.h"
#include "campaign/presentation/popups/OrbiqCampaignClaimPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignHistoryList.h"
#include "campaign/presentation/popups/OrbiqCampaignHistoryPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignPromotionPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignPromotionPopupBrowser.h"
#include "campaign/presentation/popups/OrbiqCampaignSelectionList.h"
#include "campaign/presentation/popups/OrbiqCampaignSelectionPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignShowcaseList.h"
#include "campaign/presentation/popups/OrbiqCampaignShowcasePopup.h"
#include "campaign/presentation/popups/OrbiqInGameRewardPopup.h"
#include "campaign/presentation/popups/OrbiqPopupViewAnimator.h"
#include "campaign/presentation/popups/OrbiqQrCodePopup.h"
#include "campaign/presentation/popups/OrbiqTermsAndConditionsPopup.h"
#include "campaign/presentation/redemption/OrbiqRedemptionContent.h"
#include "campaign/presentation/redemption/OrbiqRedemptionEmailSection.h"
#include "campaign/presentation/redemption/OrbiqRedemptionInfo.h"
#include "campaign/presentation/redemption/OrbiqRedemptionLayout.h"
#include "campaign/presentation/redemption/OrbiqRedemptionVisitSection.h"
#include "campaign/presentation/widgets/OrbiqButton.h"
#include "campaign/presentation/widgets/OrbiqClaimButton.h"
#include "campaign/presentation/widgets/OrbiqColorOverTime.h"
#include "campaign/presentation/widgets/OrbiqGestureDetector.h"
#include "campaign/presentation/widgets/OrbiqPointerEvents.h"
#include "campaign/presentation/widgets/OrbiqPositionIndicatorList.h"
#include "campaign/presentation/widgets/OrbiqRequestButton.h"
#include "campaign/presentation/widgets/OrbiqRotator.h"
#include "campaign/presentation/widgets/OrbiqSafeArea.h"
#include "campaign/presentation/widgets/OrbiqScaler.h"
#include "campaign/presentation/widgets/OrbiqScrollRectReset.h"
#include "campaign/presentation/widgets/OrbiqVerticalScrollRectItemSizer.h"

namespace VantrixOrbiqSDK {

// A new popup has three classes to add here, its content, its view and the popup itself, besides
// any list or item components that it uses.
void RegisterPopupTypes()
{
    Types::Register<OrbiqButton, OrbiqClaimButton, OrbiqColorOverTime, OrbiqGestureDetector, OrbiqPointerEvents,
                    OrbiqNonDrawingGraphic, OrbiqPositionIndicator, OrbiqPositionIndicatorList, OrbiqRequestButton,
                    OrbiqRequestRedemptionEmailButtons, OrbiqRotator, OrbiqSafeArea, OrbiqScaler, OrbiqScrollRectReset,
                    OrbiqVerticalScrollRectItemSizer>();
    Types::Register<InViewRows, OrbiqImage, OrbiqImageView, OrbiqInGameRewardView, OrbiqMediaView, OrbiqQrCodeView,
                    OrbiqVideo, OrbiqVideoView>();
    Types::Register<OrbiqRedemptionUrlContent, OrbiqRedemptionCodeContent, OrbiqRedemptionQrCodeContent,
                    OrbiqRedemptionEmailSection, OrbiqRedemptionInfo, OrbiqRedemptionLayout,
                    OrbiqRedemptionVisitSection>();
    // The shared bases `OrbiqPopupBase`, `OrbiqPopupViewBase` and `OrbiqPopupContentBase` are not
    // in these lists. Their fields reach a concrete type by way of its `Describe`, as when the QR
    // code content names `OrbiqPopupContentBase` as its base. The style set is an asset and not a
    // component, yet it is registered in the same way.
    Types::Register<OrbiqCampaignClaimPopupContent, OrbiqCampaignClaimPopupView, OrbiqCampaignClaimPopup,
                    OrbiqCampaignHistoryItemCommon, OrbiqCampaignHistoryItemLandscape, OrbiqCampaignHistoryItemPortrait,
                    OrbiqCampaignHistoryList, OrbiqCampaignHistoryPopupContent, OrbiqCampaignHistoryPopupView,
                    OrbiqCampaignHistoryPopup, OrbiqCampaignPromotionPopupContent, OrbiqCampaignPromotionPopupView,
                    OrbiqCampaignPromotionPopup, OrbiqCampaignPromotionPopupBrowser, OrbiqCampaignSelectionItem,
                    OrbiqCampaignSelectionList, OrbiqCampaignSelectionPopupContent, OrbiqCampaignSelectionPopupView,
                    OrbiqCampaignSelectionPopup, OrbiqCampaignShowcaseItem, OrbiqCampaignShowcaseList,
                    OrbiqCampaignShowcasePopupContent, OrbiqCampaignShowcasePopupView, OrbiqCampaignShowcasePopup,
                    OrbiqInGameRewardPopupContent, OrbiqInGameRewardPopupView, OrbiqInGameRewardPopup,
                    OrbiqPopupViewAnimationStyleSet, OrbiqPopupViewAnimator, OrbiqQrCodePopupContent,
                    OrbiqQrCodePopupView, OrbiqQrCodePopup, OrbiqTermsAndConditionsPopupContent,
                    OrbiqTermsAndConditionsPopupView, OrbiqTermsAndConditionsPopup>();
    // Stores a plain function pointer, so code that knows only `PresentationHooks` can ask which
    // popups are open without including the popup headers. The names it gets are the type names,
    // from the bottom of the stack to the top, and the list is built afresh at each call. Running
    // this function again would store the same pointer.
    PresentationHooks::GetOpenPopupNames = &OrbiqPopups::GetPopupNames;
}

} // namespace VantrixOrbiqSDK
