/*
 * Polls the banner flag on each tick and matches the box's lower edge to it, so no event is needed
 * when a banner comes or goes.
 */
#include "game/services/ads/BannerAdChecker.h"

#include "game/services/ads/ProjectAdFacade.h"

namespace Velmor {

void BannerAdChecker::Describe(Type<BannerAdChecker>& type)
{
    type.Field("_rectTrans", &BannerAdChecker::_rectTrans);
    type.Field("_bannerOffset", &BannerAdChecker::_bannerOffset);
}

void BannerAdChecker::Tick()
{
    const float inset = ProjectAdFacade::_pIsShowingBannerAd() ? _bannerOffset : 0;
    const Vec2 offset = _rectTrans->OffsetMin();
    // Writes only on a change.
    if (offset.y != inset)
        _rectTrans->SetOffsets({offset.x, inset}, _rectTrans->OffsetMax());
}

} // namespace Velmor
