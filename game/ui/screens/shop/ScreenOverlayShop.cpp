/*
 * Runs the shop as one scrolling page whose tabs glide or jump to bookmarked sections. Tabs and
 * bookmarks are gathered once, at registration. Each showing starts at the top, settles the
 * investor entry, decides whether the tab strip is worth showing and pauses the park until the
 * screen exits. Both kinds of move get their offset from GetTargetOffset and end a running glide
 * before they touch the page.
 */
#include "game/ui/screens/shop/ScreenOverlayShop.h"

#include "game/park/hub/ParkManager.h"
#include "game/progression/investments/InvestmentManager.h"
#include "game/ui/screens/shop/ShopInvestorSupport.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"

namespace Velmor {

namespace {

constexpr float GLIDE_SECONDS = 0.25f;

} // namespace

void ScreenOverlayShop::Describe(Type<ScreenOverlayShop>& type)
{
    type.Base<ScreenBase>();
    type.Field("_scrollRect", &ScreenOverlayShop::_scrollRect);
    type.Field("_content", &ScreenOverlayShop::_content);
    type.Field("_investorSupport", &ScreenOverlayShop::_investorSupport);
    type.Field("_tabStrip", &ScreenOverlayShop::_tabStrip);
    type.Method("OnBtnClose", &ScreenOverlayShop::OnBtnClose);
}

void ScreenOverlayShop::OnRegisterScreen()
{
    Overlay::OnRegisterScreen();
    // Inactive tabs are included, so that a tab hidden at this moment is initialised too.
    _tabs = GetComponentsInChildren<ShopTab>(EInactive::INCLUDE);
    for (const Handle<ShopTab>& tab : _tabs)
        tab->Initialise();
    _bookmarks = GetComponentsInChildren<ShopBookmark>(EInactive::INCLUDE);
}

void ScreenOverlayShop::OnShowOverlay()
{
    const Handle<InvestmentManager> investor = InvestmentManager::_pInstance();
    if (_investorSupport && investor && investor->_pHasInvestment())
        _investorSupport->ShowInvestoreSupport();
    else if (_investorSupport)
        _investorSupport->HideInvestorSupport();

    if (_scrollRect)
        _scrollRect->SetNormalizedPosition({0, 1});
    // Has to follow the investor entry, which changes the page's length and the places of the
    // sections.
    ShowTabsWhereTheyLead();
    ParkManager::PauseTime(true);
}

void ScreenOverlayShop::OnExitScreen()
{
    Overlay::OnExitScreen();
    ParkManager::UnPauseTime();
}

// Offers sold out and an investment taken change the page's length while it is open.
void ScreenOverlayShop::LateTick()
{
    // Differences of up to half a unit are ignored: from 2000 to 2000.3 nothing happens, to 2100
    // the tabs are judged anew.
    if (_content && IsOpen() && std::abs(_content->Size().y - _measuredHeight) > 0.5f)
        ShowTabsWhereTheyLead();
}

void ScreenOverlayShop::ShowTabsWhereTheyLead()
{
    if (!_tabStrip || !_scrollRect || !_content)
        return;
    _tabStrip->SetActive(true);
    std::vector<float> places;
    for (const Handle<ShopTab>& tab : _tabs)
        if (const Handle<Box> mark = FindBookmark(tab->_pTab()))
            places.push_back(GetTargetOffset(*mark).y);
    // Offsets of 0, 600 and 900 show the strip. On a page that fits the view they are all cut to
    // 0, and it hides. The check for empty comes first because an empty range has no maximum.
    _tabStrip->SetActive(!places.empty() && std::ranges::max(places) - std::ranges::min(places) > 1);
    _measuredHeight = _content->Size().y;
}

Handle<Box> ScreenOverlayShop::FindBookmark(ShopTab::EShopTab tab) const
{
    const auto found = std::ranges::find(_bookmarks, tab, [](Handle<ShopBookmark> mark) { return mark->_pTab(); });
    return found != _bookmarks.end() ? (*found)->_pRect() : nullptr;
}

Vec2 ScreenOverlayShop::GetTargetOffset(Box& target) const
{
    // Positions and sizes are read below, so pending layout changes have to be applied first.
    Canvas::LayOutAll();
    const SceneObject& view = _scrollRect->Owner();
    const float depth =
        view.ToLocalPoint(_content->Owner().Position()).y - view.ToLocalPoint(target.Owner().Position()).y;
    // The last section comes up only as far as the end of the page allows.
    const float travel = std::max(_content->Size().y - _scrollRect->Viewport()->Size().y, 0.f);
    // With the content at 300 and the target at -500 in the view's space, the depth is 800. A page
    // of 2000 in a viewport of 1400 can travel only 600, so the result is 600.
    return {_content->AnchoredPosition().x, std::min(depth, travel)};
}

void ScreenOverlayShop::MoveTo(Handle<Box> target)
{
    if (!_scrollRect || !target)
        return;
    const Vec2 offset = GetTargetOffset(*target);
    // The end of the last glide turns scrolling on.
    Tween::KillAll(_content);
    _scrollRect->SetEnabled(false);
    // Tied to the kill, so a glide that a later move cuts short also gives scrolling back.
    Tween::MoveAnchored(_content, offset, GLIDE_SECONDS).OnKill({this, [this] { _scrollRect->SetEnabled(true); }});
}

void ScreenOverlayShop::SnapTo(Handle<Box> target)
{
    if (!_scrollRect || !target)
        return;
    const Vec2 offset = GetTargetOffset(*target);
    Tween::KillAll(_content);
    _content->SetAnchoredPosition(offset);
    // Ends any leftover scrolling speed, which would carry the page away from the target.
    _scrollRect->StopMoving();
    _scrollRect->SetEnabled(true);
}

} // namespace Velmor
