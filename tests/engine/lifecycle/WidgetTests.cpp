/*
 * Checks two pieces of the interface: a purchase button that shows its price, and a text whose
 * links can be tapped. The first test runs a single cost through its types and looks at the label
 * and images after each. The second sends clicks to a handler directly and records in one string
 * who dealt with them.
 */
#include "engine/lifecycle/user/PurchaseCost.h"
#include "engine/lifecycle/web/HyperlinkHandler.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/engine/lifecycle/AppRun.h"

using namespace BrellowEngine;

namespace {

TEST_F(AppTest, ABuyButtonShowsItsCost)
{
    using enum PurchaseCost::EType;
    struct Case {
        PurchaseCost::EType type;
        const char *text, *label;
    };
    // The text names the type and its amount or id, while the label holds what the player sees. A
    // hard and a soft cost share one amount, and a cost without a type gives an empty label and a
    // log line.
    const Case cases[] = {{HARD_CURRENCY, "HARD:250", "250"},
                          {SOFT_CURRENCY, "SOFT:250", "250"},
                          {REAL_CURRENCY, "REAL:pack", "$2.99"},
                          {REWARD_VIDEO_AD, "RVAD:gully", "Watch"},
                          {NULL_, "NULL", ""}};
    const std::array images{Add<Image>(), Add<Image>()};
    const auto label = Add<Label>();
    // Sprites are given for one type, and its second entry is null. An image without a sprite must
    // be disabled, including the first one when the type after the soft currency reuses it.
    const PurchaseCost::ButtonSprites sprites{{SOFT_CURRENCY, {Asset::Create<Sprite>(), nullptr}}};

    PurchaseCost cost;
    cost._pHardSoftCurrencyAmount(250);
    cost._pRealCurrencyPurchaseId("pack");
    cost._pRewardAdPlacementId("gully");
    for (const Case& test : cases) {
        cost._pType(test.type);
        PurchaseCost::SetupPurchaseButtonHelper(images, sprites, label, cost, "Watch");
        EXPECT_EQ(cost.ToString(), test.text);
        EXPECT_EQ(label->Text(), test.label);
        EXPECT_EQ(images[0]->IsEnabled(), test.type == SOFT_CURRENCY);
        EXPECT_FALSE(images[1]->IsEnabled());
    }
    EXPECT_EQ(log.Count("Unexpected cost type: NULL"), 1);
}

TEST_F(AppTest, ATappedLinkGoesToItsSubscribersOrElseIsOpened)
{
    const auto canvas = Add<Canvas>();
    const auto text = SceneObject::Create("Terms", &canvas->Owner());
    text->AddComponent<Box>()->SetSize({600, 200});
    text->AddComponent<Label>()->SetText("<link=https://example.org/terms>Terms</link>");
    const auto handler = text->AddComponent<HyperlinkHandler>();
    Step();

    std::string calls;
    HyperlinkHandler::SetOpenURLFunction([&](const std::string& link) { calls += "opened " + link; });
    const PointerEvent onLink{.position = canvas->WorldToScreen(text->Position())};
    // Lies to the right of the short word in the wide box, so it hits no link and adds nothing to
    // calls.
    handler->OnPointerClick({.position = onLink.position + Vec2(140, 0)});
    handler->OnPointerClick(onLink);
    // With a subscriber present the link is no longer opened, so the last click adds just the
    // second half of the text.
    handler->_OnHandleLink.Add([&] { calls += ", taken over"; });
    handler->OnPointerClick(onLink);
    EXPECT_EQ(calls, "opened https://example.org/terms, taken over");
}

} // namespace
