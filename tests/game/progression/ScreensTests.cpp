#include "campaign/client/simulation/TestContent.h"
#include "campaign/presentation/popups/OrbiqCampaignClaimPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignHistoryPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignPromotionPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignSelectionPopup.h"
#include "campaign/presentation/popups/OrbiqCampaignShowcasePopup.h"
#include "campaign/presentation/popups/OrbiqInGameRewardPopup.h"
#include "campaign/presentation/popups/OrbiqPopups.h"
#include "campaign/presentation/popups/OrbiqQrCodePopup.h"
#include "campaign/presentation/popups/OrbiqTermsAndConditionsPopup.h"
#include "engine/ui/sound/SoundFacade.h"
#include "engine/ui/widgets/ProjectButton.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/ConstructionManager.h"
#include "game/park/camera/CameraController.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/data/TimeData.h"
#include "game/park/gull/Gully.h"
#include "game/park/gull/GullyManager.h"
#include "game/park/gull/GullyRewardSegment.h"
#include "game/park/hub/GameController.h"
#include "game/park/visitors/Character.h"
#include "game/progression/buffs/BuffController.h"
#include "game/progression/goals/Goal.h"
#include "game/progression/goals/GoalController.h"
#include "game/progression/investments/InvestmentManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/ui/area/ScreenOverlayArea.h"
#include "game/ui/day/ScreenOverlayReports.h"
#include "game/ui/hud/HudGameTime.h"
#include "game/ui/hud/ScreenHud.h"
#include "game/ui/screens/ParkCover.h"
#include "game/ui/screens/goals/GoalSlot.h"
#include "game/ui/screens/goals/ScreenOverlayGoalComplete.h"
#include "game/ui/screens/info/EventScheduleSlot.h"
#include "game/ui/screens/info/ScreenOverlayEarningsBoosts.h"
#include "game/ui/screens/map/ScreenOverlayMap.h"
#include "game/ui/screens/research/ScreenOverlayResearchRewards.h"
#include "game/ui/screens/rewards/ScreenOverlayGullyReward.h"
#include "game/ui/screens/rewards/ScreenOverlayOfflineEarnings.h"
#include "game/ui/toolkit/ScreenLoadingParkTransition.h"
#include "game/ui/world/ControllerTips.h"
#include "game/ui/world/FloatingItem.h"
#include "game/ui/world/TipEmojiPopup.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiItems.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/UiProbe.h"
#include "services/haptics/HapticManager.h"
#include "tests/game/progression/OpenPark.h"
#include "tools/playtest/Shortcuts.h"
#include "tools/playtest/Targets.h"
#include "tools/playtest/bot/Hands.h"

#include <gtest/gtest-spi.h>

namespace {

struct Display {
    int width;
    int height;
    const char* language;
};

void PrintTo(const Display& display, std::ostream* stream)
{
    *stream << fmt::format("{}x{}_{}", display.width, display.height, display.language);
}

/// On a phone of 540 x 960 and in a window of 1280 x 720, no letter is smaller than this, nor any touch target.
constexpr float SMALLEST_LETTER_PIXELS = 13;
constexpr float SMALLEST_TARGET_PIXELS = 44;
/// Letters closer than this to an edge of the window look cut off.
constexpr float EDGE_MARGIN_PIXELS = 8;

bool IsOnTheScreen(const SceneObject& object)
{
    const Handle<Canvas> canvas = Canvas::RootOf(object);
    return canvas && canvas->Space() == CanvasSpace::Screen;
}

/// The whole of it lies in the window, clear of the edges.
bool IsInTheWindow(const Rect& pixels)
{
    const Vec2 window = Screen::Size();
    return glm::all(glm::greaterThanEqual(pixels.Min(), Vec2(EDGE_MARGIN_PIXELS))) &&
           glm::all(glm::lessThanEqual(pixels.Max(), window - EDGE_MARGIN_PIXELS));
}

/// The banner that a card's title is written on.
Handle<Box> RibbonOf(const Label& label)
{
    const Handle<SceneObject> parent = label.Owner().Parent();
    return label.Owner().Name() == "Title" && parent && parent->Name() == "Ribbon" ? parent->GetComponent<Box>()
                                                                                   : nullptr;
}

/// The height of its smallest letter as it shows now.
float SmallestLetterPixels(Label& label)
{
    const TextLayout& layout = label.LaidOut();
    Box& box = label.GetBox();
    float smallest = Math::Infinity;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (!layout.IsBlank(glyph))
            smallest = std::min(smallest, glyph.scale);
    }
    return smallest * layout.FontSize() * box.ScreenRect().Size().y / box.LocalRect().Size().y;
}

/// Around its letters, in pixels from the bottom left of the window; their heights are those of a capital and a tail.
std::optional<Rect> InkPixels(Label& label)
{
    constexpr float CAPITAL = 0.75f;
    constexpr float TAIL = 0.25f;
    const TextLayout& layout = label.LaidOut();
    Box& box = label.GetBox();
    const Rect local = box.LocalRect();
    const Rect screen = box.ScreenRect();
    const Vec2 scale = screen.Size() / local.Size();
    std::optional<Rect> ink;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (layout.IsBlank(glyph))
            continue;
        const float size = layout.FontSize() * glyph.scale;
        const float left = glyph.position.x + glyph.offset.x * layout.FontSize();
        const Vec2 min(left, glyph.position.y - TAIL * size);
        const Vec2 max(left + glyph.advance * layout.FontSize(), glyph.position.y + CAPITAL * size);
        ink = ink ? Rect::FromMinMax(glm::min(ink->Min(), min), glm::max(ink->Max(), max)) : Rect::FromMinMax(min, max);
    }
    if (ink)
        *ink = Rect::FromMinMax(screen.Min() + ink->Min() * scale, screen.Min() + ink->Max() * scale);
    return ink;
}

/// A goal of the lists that has no place to lead to neither takes a tap nor looks raised like a button.
void ExpectGoalsToLookTappableOnlyWhereTheyLead()
{
    for (const Handle<Label>& label : UiProbe::VisibleLabels()) {
        const Handle<SceneObject> tile = label->Owner().Parent();
        const Handle<SceneObject> row = tile ? tile->Parent() : nullptr;
        const Handle<GoalSlot> slot = row ? row->GetComponentInParents<GoalSlot>() : nullptr;
        if (!slot || !slot->_pGoal() || GoalController::HasPlace(*slot->_pGoal()))
            continue;
        const Handle<ProjectButton> button = tile->GetComponent<ProjectButton>();
        const Handle<Panel> panel = tile->GetComponent<Panel>();
        EXPECT_FALSE(button && button->IsActiveAndEnabled()) << label->Text() << " takes a tap that leads nowhere";
        EXPECT_FALSE(panel && panel->Style().lip > 0) << label->Text() << " looks raised like a button";
    }
}

/// The small picture by a reward card's bar is the creature that the card names, as its large one is.
void ExpectTheRewardCardToShowOneCreature()
{
    const Handle<ScreenOverlayResearchRewards> rewards = ScreenOverlayResearchRewards::_pInstance();
    const Handle<SceneObject> card = rewards ? rewards->Owner().Find("Stage/Rewards/Creature") : nullptr;
    if (!card || !card->IsActiveInHierarchy())
        return;
    const Handle<Image> large = card->Find("Portrait/Icon")->GetComponent<Image>();
    const Handle<Image> small = card->Find("Details/Small")->GetComponent<Image>();
    EXPECT_TRUE(large->GetSprite() && small->GetSprite() == large->GetSprite())
        << card->Find("Details/Name")->GetComponent<Label>()->Text() << " shows another creature by its bar";
}

/// The box of the surface that it is drawn on: the card, row or button that holds it.
Handle<Box> SurfaceUnder(const SceneObject& object)
{
    for (Handle<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        if (above->GetComponent<Panel>() || above->GetComponent<Image>())
            return above->GetComponent<Box>();
    }
    return nullptr;
}

bool Holds(const Rect& outer, const Rect& inner)
{
    constexpr float SLACK_PIXELS = 1;
    return glm::all(glm::greaterThanEqual(inner.Min(), outer.Min() - SLACK_PIXELS)) &&
           glm::all(glm::lessThanEqual(inner.Max(), outer.Max() + SLACK_PIXELS));
}

/// A bar lies within the card that holds it and within the window, and its text does not straddle the end of its
/// fill, where the colours change under the letters, unless it is too wide for either side.
void ExpectBarsFit()
{
    for (const Handle<Slider>& bar : Scenes::FindComponents<Slider>()) {
        if (!bar->IsActiveAndEnabled() || !IsOnTheScreen(bar->Owner()))
            continue;
        const std::string path = bar->Owner().Path();
        const Rect pixels = bar->GetBox().ScreenRect();
        // One in a list may be scrolled away.
        if (!bar->GetComponentInParents<Mask>())
            EXPECT_TRUE(IsInTheWindow(pixels)) << path << " runs off the window";
        if (const Handle<Box> surface = SurfaceUnder(bar->Owner()))
            EXPECT_TRUE(Holds(surface->ScreenRect(), pixels))
                << path << " runs past the edge of " << surface->Owner().Path();

        const Handle<SceneObject> fill = bar->Owner().Find("Track/Bar");
        const Handle<Label> label = bar->GetComponentInChildren<Label>();
        const std::optional<Rect> ink = label ? InkPixels(*label) : std::nullopt;
        if (!fill || !ink)
            continue;
        const Rect filled = fill->GetComponent<Box>()->ScreenRect();
        const float edge = filled.Max().x;
        const bool fitsASide = ink->width <= filled.width || ink->width <= pixels.Max().x - edge;
        EXPECT_FALSE(fitsASide && ink->x < edge && edge < ink->Max().x)
            << path << ": " << label->PlainText() << " sits on the end of its fill";
    }
}

/// The part of each goal card that shows stays in the card's own place, also while a claimed one slides out for the
/// next: it never runs off the window nor over its neighbours.
void ExpectGoalCardsInTheirPlaces()
{
    constexpr float SLACK_PIXELS = 8;
    for (const Handle<GoalSlot>& slot : Scenes::FindComponents<GoalSlot>()) {
        if (!slot->IsActiveAndEnabled() || !IsOnTheScreen(slot->Owner()))
            continue;
        const Handle<Box> card = slot->GetComponentInChildren<Group>()->GetComponent<Box>();
        Rect shows = card->ScreenRect();
        for (Handle<SceneObject> above = card->Owner().Parent(); above && above->IsUnder(slot->Owner());
             above = above->Parent()) {
            if (above->GetComponent<Mask>())
                shows = shows.Intersection(above->GetComponent<Box>()->ScreenRect());
        }
        const Rect place = slot->GetComponent<Box>()->ScreenRect();
        EXPECT_TRUE(shows.x >= place.x - SLACK_PIXELS && shows.Max().x <= place.Max().x + SLACK_PIXELS)
            << slot->Owner().Path() << " shows from " << shows.x << " to " << shows.Max().x
            << ", out of its place from " << place.x << " to " << place.Max().x;
    }
}

// What floats over the park: amounts, faces, tips and dials.

/// Fully shown; a fading one is on its way out of the way.
constexpr float SHOWN_ALPHA = 0.95f;
/// Behind a popup, what floats over the park is no brighter than this.
constexpr float RECEDED_ALPHA = 0.4f;
/// Frames and round corners may touch by this much.
constexpr float OVERLAP_TOLERANCE_PIXELS = 3;
bool IsUnder(const SceneObject& object, const SceneObject& ancestor)
{
    for (Handle<SceneObject> at = object.Parent(); at; at = at->Parent()) {
        if (at.Get() == &ancestor)
            return true;
    }
    return false;
}

/// A building site's sign is not part of what floats over the park.
bool IsOfASign(const SceneObject& object)
{
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        if (at->GetComponent<ConstructionManager>())
            return true;
    }
    return false;
}

struct Piece {
    SceneObject* object;
    Rect pixels;
    float alpha;
};

Rect Shrunk(const Rect& rect)
{
    return Rect::FromMinMax(rect.Min() + OVERLAP_TOLERANCE_PIXELS, rect.Max() - OVERLAP_TOLERANCE_PIXELS);
}

/// The texts, bubbles and dials in the world that a player reads, the building sites' signs, and the HUD's buttons and
/// texts.
void CollectPieces(std::vector<Piece>& world, std::vector<Piece>& hud)
{
    std::vector<UiItem> items;
    UiItems::ForPointer(items);
    const Handle<ScreenHud> hudScreen = ScreenHud::_pInstance();
    for (const UiItem& item : items) {
        SceneObject& object = item.box->Owner();
        const auto* label = dynamic_cast<const Label*>(item.graphic);
        const bool isText = label && !label->Text().empty();
        if (item.root->Space() == CanvasSpace::World) {
            const bool isBubble = object.Name() == "Disc" || object.Name() == "Ring";
            // A sign's post leads to its site, under the HUD as well.
            const bool isPost = object.Name() == "Post";
            if (item.graphic && (isText || isBubble || IsOfASign(object)) && !isPost)
                world.push_back({&object, Shrunk(item.ScreenRect()), item.alpha});
        } else if (hudScreen && IsUnder(object, hudScreen->Owner()) && item.alpha >= 0.5f &&
                   (isText || object.GetComponent<ProjectButton>())) {
            hud.push_back({&object, Shrunk(item.ScreenRect()), item.alpha});
        }
    }
}

/// A fully shown piece of the world over a HUD button or text.
std::optional<std::string> FindPieceOverTheHud(const std::vector<Piece>& world, const std::vector<Piece>& hud)
{
    for (const Piece& piece : world) {
        if (piece.alpha < SHOWN_ALPHA)
            continue;
        for (const Piece& button : hud) {
            if (piece.pixels.Overlaps(button.pixels))
                return fmt::format("{} lies under {}", piece.object->Path(), button.object->Path());
        }
    }
    return std::nullopt;
}

/// Nothing of the world, a sign included, lies over the HUD's buttons and texts.
void ExpectTheHudClearOfTheWorld()
{
    std::vector<Piece> world;
    std::vector<Piece> hud;
    CollectPieces(world, hud);
    const std::optional<std::string> over = FindPieceOverTheHud(world, hud);
    EXPECT_FALSE(over) << *over;
}

/// Two fully shown pieces of the world that cover each other, or one over a HUD button or text.
std::optional<std::string> FindCoveredPiece()
{
    std::vector<Piece> world;
    std::vector<Piece> hud;
    CollectPieces(world, hud);
    if (std::optional<std::string> over = FindPieceOverTheHud(world, hud))
        return over;
    for (size_t i = 0; i < world.size(); ++i) {
        const Piece& piece = world[i];
        if (piece.alpha < SHOWN_ALPHA)
            continue;
        for (size_t j = i + 1; j < world.size(); ++j) {
            const Piece& other = world[j];
            if (other.alpha >= SHOWN_ALPHA && !IsUnder(*piece.object, *other.object) &&
                !IsUnder(*other.object, *piece.object) && piece.pixels.Overlaps(other.pixels))
                return fmt::format("{} and {} cover each other", piece.object->Path(), other.object->Path());
        }
    }
    return std::nullopt;
}

/// Something of the world that stays bright while a popup covers the park.
std::optional<std::string> FindBrightBehindPopup()
{
    std::vector<Piece> world;
    std::vector<Piece> hud;
    CollectPieces(world, hud);
    for (const Piece& piece : world) {
        if (piece.alpha > RECEDED_ALPHA)
            return fmt::format("{} shows at {:.2f}", piece.object->Path(), piece.alpha);
    }
    return std::nullopt;
}

/// Behind a popup, what floats over the park is dimmed with it.
void ExpectTheParkToRecedeBehindPopups()
{
    if (!ParkCover::IsParkCovered())
        return;
    const std::optional<std::string> bright = FindBrightBehindPopup();
    EXPECT_FALSE(bright) << *bright;
}

/// The reward card's bursts are drawn behind its texts, so that confetti and stars never hide a name or a level.
void ExpectTheRewardCardsTextInFront()
{
    const Handle<ScreenOverlayResearchRewards> rewards = ScreenOverlayResearchRewards::_pInstance();
    if (!rewards || !rewards->_pIsShowing())
        return;
    std::vector<UiItem> items;
    UiItems::OnScreen(items);
    std::optional<size_t> firstText;
    for (size_t i = 0; i < items.size(); ++i) {
        SceneObject& object = items[i].box->Owner();
        if (!object.IsUnder(rewards->Owner()))
            continue;
        const auto* label = dynamic_cast<const Label*>(items[i].graphic);
        if (label && !label->Text().empty() && !firstText)
            firstText = i;
        if (dynamic_cast<const UiParticles*>(items[i].graphic) && firstText)
            ADD_FAILURE() << object.Path() << " is drawn over " << items[*firstText].box->Owner().Path();
    }
}

// The screen tour: a player's walk through the game's screens and popups, with each rule looked at each stop.

/// A place to stop on the tour: a screen or a popup, and how to bring it up and put it away.
struct Stop {
    std::string name;
    Handle<SceneObject> root;
    std::function<void()> open;
    std::function<void()> close;
};

/// Every screen that content loads, but for the HUD, under which the park is seen, and its layers.
std::vector<Stop> ScreenStops()
{
    std::vector<Stop> stops;
    for (const Handle<ScreenBase>& screen : Scenes::FindComponents<ScreenBase>(EInactive::INCLUDE)) {
        if (screen->_pIsLayer() || screen == ScreenHud::_pInstance())
            continue;
        stops.push_back({screen->Name(), &screen->Owner(), [screen] { ScreenHelper::ShowScreen(screen, true); },
                         [screen] { ScreenHelper::EndScreenFlow(screen); }});
    }
    return stops;
}

/// A rule of the tour: it looks at what shows now and fails where that breaks the rule.
using Rule = void (*)();

/// What the tour saw of a rule: the failures it met, and how often it looked.
struct Findings {
    std::vector<testing::TestPartResult> failures;
    int looks = 0;
};

/// One walk through the game on one display, and what each rule found on the way. The tests of the tour share it, each
/// judging one rule, as playing the game through costs far more than looking.
struct Walk {
    std::map<Rule, Findings> rules;
    /// The walk's own failures, such as a button that never came to be tapped; after one it may have stopped short.
    std::vector<testing::TestPartResult> failures;
    bool isWhole = false;
    std::vector<std::string> errors;

    /// Looks by the rule, keeping its failures for the test that judges it.
    void Look(Rule rule)
    {
        testing::TestPartResultArray results;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            rule();
        }
        Findings& findings = rules[rule];
        ++findings.looks;
        for (int i = 0; i < results.size(); ++i)
            findings.failures.push_back(results.GetTestPartResult(i));
    }
};

/// Letters and touch targets are measured on a phone of 540 x 960 and in a window of 1280 x 720.
bool IsMeasured()
{
    const Vec2 window = Screen::Size();
    return window == Vec2(540, 960) || window == Vec2(1280, 720);
}

/// Every text shows as the player's language writes it: no key, no unfilled value, no tag.
void ExpectTextsTranslated()
{
    for (const Handle<Label>& label : UiProbe::VisibleLabels())
        EXPECT_EQ(label->PlainText().find_first_of("_{<"), std::string::npos) << label->Text();
}

/// Every text fits its box.
void ExpectTextsToFitTheirBoxes()
{
    for (const Handle<Label>& label : UiProbe::VisibleLabels())
        EXPECT_FALSE(label->LaidOut().Overflows()) << label->Owner().Path() << ": " << label->Text();
}

/// The texts on the screen, for the rules that measure them in pixels.
std::vector<Handle<Label>> TextsOnTheScreen()
{
    std::vector<Handle<Label>> texts = UiProbe::VisibleLabels();
    std::erase_if(texts, [](const Handle<Label>& label) { return !IsOnTheScreen(label->Owner()); });
    return texts;
}

void ExpectLettersLargeEnoughToRead()
{
    if (!IsMeasured())
        return;
    for (const Handle<Label>& label : TextsOnTheScreen())
        EXPECT_GE(SmallestLetterPixels(*label), SMALLEST_LETTER_PIXELS)
            << label->Owner().Path() << ": " << label->Text();
}

void ExpectTextsInTheWindow()
{
    for (const Handle<Label>& label : TextsOnTheScreen()) {
        if (const std::optional<Rect> ink = InkPixels(*label)) {
            EXPECT_TRUE(IsInTheWindow(*ink))
                << label->Owner().Path() << ": " << label->Text() << " lies from (" << ink->x << ", " << ink->y
                << ") to (" << ink->Max().x << ", " << ink->Max().y << ")";
        }
    }
}

void ExpectRibbonsInTheWindow()
{
    for (const Handle<Label>& label : TextsOnTheScreen()) {
        if (const Handle<Box> ribbon = RibbonOf(*label))
            EXPECT_TRUE(IsInTheWindow(ribbon->ScreenRect())) << "the ribbon of " << label->Text() << " is cut off";
    }
}

void ExpectTouchTargetsAFingerWide()
{
    if (!IsMeasured())
        return;
    for (const UiProbe::ReachableButton& reachable : UiProbe::ReachableButtons()) {
        const Vec2 size = reachable.button->GetBox().ScreenRect().Size();
        if (IsOnTheScreen(reachable.button->Owner()))
            EXPECT_GE(std::min(size.x, size.y), SMALLEST_TARGET_PIXELS) << reachable.button->Owner().Path();
    }
}

/// What is looked at wherever the tour stops.
constexpr std::array AT_EVERY_STOP = {
    &ExpectTextsTranslated,
    &ExpectTextsToFitTheirBoxes,
    &ExpectLettersLargeEnoughToRead,
    &ExpectTextsInTheWindow,
    &ExpectRibbonsInTheWindow,
    &ExpectBarsFit,
    &ExpectTouchTargetsAFingerWide,
    &ExpectGoalsToLookTappableOnlyWhereTheyLead,
    &ExpectTheRewardCardToShowOneCreature,
    &ExpectTheParkToRecedeBehindPopups,
    &ExpectTheHudClearOfTheWorld,
    &ExpectTheRewardCardsTextInFront,
};

/// Dragged under the HUD, a sign rises or sinks off its buttons and counters, or fades out of the way.
void ExpectTheSignsClearOfTheHud()
{
    ExpectTheHudClearOfTheWorld();
}

/// Building sites: the first finished, the others at work. Each sign is then swept under the HUD's buttons and
/// counters by dragging the view, as a player drags a site towards the top of the screen to see what lies below.
void SweepSignsUnderTheHud(OpenPark& park, Walk& walk)
{
    constexpr int SWEPT_SIGNS = 2;
    std::vector<Handle<Area>> sites;
    for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
        const Handle<ConstructionManager> sign = area->_pConstructionManager();
        if (sign && area->_pIsInitialised() && !area->_pIsUnlocked() && area->_pId() != "BURGERS") {
            sign->StartConstruction();
            sites.push_back(area);
        }
    }
    ASSERT_GE(sites.size(), 2u);
    sites.front()->_pConstructionManager()->SwitchState(ConstructionManager::EState::READY);
    park.Wait(1);

    CameraController& cameras = *CameraController::_pInstance();
    for (size_t site = 0; site < std::min<size_t>(SWEPT_SIGNS, sites.size()); ++site) {
        const Handle<Area> area = sites[site];
        std::vector<Piece> world;
        std::vector<Piece> hud;
        CollectPieces(world, hud);
        for (const Piece& part : hud) {
            if (!part.object->GetComponent<ProjectButton>())
                continue;
            SCOPED_TRACE(fmt::format("{} dragged under {}", area->_pId(), part.object->Path()));
            ASSERT_TRUE(cameras.TweenToArea(area->_pId(), 0.2f));
            park.Wait(1.5);
            const Handle<ConstructionManager> sign = area->_pConstructionManager();
            const Handle<SceneObject> shown = sign->_pState() == ConstructionManager::EState::READY
                                                  ? Handle<SceneObject>(&sign->_pBuildBtn()->Owner())
                                                  : sign->Owner().Find("Sign/Canvas/Board/Building");
            const Vec2 from = shown->GetComponent<Box>()->ScreenRect().Center();
            // The finger lands beside the sign, on the park.
            const Vec2 start(Screen::Size().x / 2, Screen::Size().y * 0.35f);
            park.Drag(start, start + part.pixels.Center() - from, 0.5);
            park.Wait(1);
            walk.Look(ExpectTheSignsClearOfTheHud);
        }
    }
}

/// The day's moment hangs from the clock in a pill of its own.
void ExpectTheShowNameToHangFromTheClock()
{
    const Handle<HudGameTime> time = HudGameTime::_pInstance();
    const Handle<SceneObject> banner = time->Owner().Find("Banner");
    const Rect clock = time->Owner().Find("Clock")->GetComponent<Box>()->ScreenRect();
    const Rect pill = banner->GetComponent<Box>()->ScreenRect();
    const std::optional<Rect> name = InkPixels(*banner->GetComponentInChildren<Label>());
    ASSERT_TRUE(banner->GetComponent<Panel>() && name);
    EXPECT_TRUE(Holds(pill, *name)) << "the name runs out of its pill";
    constexpr float HANGING_GAP_PIXELS = 16;
    EXPECT_TRUE(pill.height < clock.height && pill.Max().y <= clock.y && pill.Max().y >= clock.y - HANGING_GAP_PIXELS &&
                pill.x < clock.Center().x && clock.Center().x < pill.Max().x)
        << "the pill does not hang from the clock";
}

/// The pill is gone with the moment.
void ExpectTheShowNameGone()
{
    EXPECT_FALSE(HudGameTime::_pInstance()->Owner().Find("Banner")->IsActiveInHierarchy());
}

/// The lesson of the second park points at its slot, and the player cannot scroll while it does.
void ExpectTheSecondParkInViewOnTheMap()
{
    const Handle<ProjectButton> visit = ScreenOverlayMap::_pInstance()->GetParkVisitBtn(EPark::RAINFOREST);
    ASSERT_TRUE(visit);
    const Rect slot = visit->Owner().Parent()->GetComponent<Box>()->ScreenRect();
    const Rect view = ScreenOverlayMap::_pInstance()->GetComponentInChildren<ScrollView>()->Viewport()->ScreenRect();
    EXPECT_TRUE(view.Contains(slot.Min()) && view.Contains(slot.Max() - Vec2(1))) << "the second park is out of view";
}

/// Plays through the screens and popups as a player does, looking by every rule at each stop. With
/// VELMOR_SCREENSHOTS set to a folder, it leaves a picture of each stop there.
void WalkTheTour(const Display& display, Walk& walk)
{
    GameSetup setup = OpenPark::With({"ResearchData._currencyRewards=[{_chance: 1, _gameHoursIncome: 30}]",
                                      "GlobalData._goldenGullyFrequence=1",
                                      "GlobalData._gullyRewardMultiplers=[0, 20, 300, 5000, 300, 20, 1]"});
    setup.options.width = display.width;
    setup.options.height = display.height;
    setup.options.language = display.language;
    OpenPark park(setup);
    ASSERT_EQ(Screen::Size(), Vec2(display.width, display.height)) << "the window is not of the size to be measured";
    const auto screenshot = [&](std::string_view stop) {
        if (const char* folder = std::getenv("VELMOR_SCREENSHOTS"))
            park.Run(fmt::format("screenshot {}/{}_{}.png", folder, testing::PrintToString(display), stop));
    };

    std::set<const SceneObject*> seen;
    const auto inspect = [&](std::string_view stop) {
        SCOPED_TRACE(stop);
        for (const Rule rule : AT_EVERY_STOP)
            walk.Look(rule);
        for (const Handle<ScreenBase>& screen : Scenes::FindComponents<ScreenBase>()) {
            if (screen->_pIsShowing())
                seen.insert(&screen->Owner());
        }
        screenshot(stop);
    };
    const auto look = [&](std::string_view stop, std::string_view button) {
        ASSERT_TRUE(park.WaitUntil([&] { return park.CanTap(button); })) << stop;
        park.Wait(0.6);
        inspect(stop);
        park.Tap(button);
    };
    const auto visit = [&](std::string_view stop, std::string_view entry, std::string_view exit) {
        park.TapWhenReady(entry);
        look(stop, exit);
    };

    InvestmentManager::_pInstance()->SetupNewInvestment(8000, false, "");
    const Handle<AreaItemBase> rocks = ParkManager::GetAreaItemById("ROCKPOOL_ROCK");
    while (!rocks->_pIsMaxLevel())
        rocks->_pIsUnlocked() ? rocks->Upgrade() : rocks->Purchase();

    SweepSignsUnderTheHud(park, walk);
    screenshot("signs");
    {
        // Halfway through the swap of a claimed goal for the next.
        const std::vector<Handle<GoalSlot>> slots = Scenes::FindComponents<GoalSlot>();
        const Handle<GoalSlot> claimable = *std::ranges::find_if(slots, [](const Handle<GoalSlot>& slot) {
            return slot->template GetComponentInParents<ScreenHud>() && GoalController::CanClaimGoal(slot->_pGoal());
        });
        const Handle<SceneObject> claim = claimable->GetComponentInChildren<Group>()->Owner().Find("Claim");
        park.TapAt(UiProbe::TouchPoint(*claim).value());
        park.Wait(0.75);
        walk.Look(ExpectGoalCardsInTheirPlaces);
        screenshot("goal_swap");
        park.Wait(1);
    }
    {
        // The longest written of the park's moments, which has the least room in its pill.
        std::vector<std::string> moments;
        for (const ScheduledParkEvent& moment : ParkManager::GetScheduledEvents(GameController::_pCurrentPark()))
            moments.push_back(moment.GetTitle());
        ASSERT_FALSE(moments.empty());
        const Handle<HudGameTime> time = HudGameTime::_pInstance();
        time->OnParkEventStart(*std::ranges::max_element(moments, {}, &std::string::size));
        park.Wait(0.6);
        inspect("show_name");
        walk.Look(ExpectTheShowNameToHangFromTheClock);
        time->OnParkEventEnd();
        park.Step();
        walk.Look(ExpectTheShowNameGone);
    }
    visit("tooltip", "HUD_MONEY_BTN", "TOOLTIP_CLOSE_BTN");
    visit("settings", "HUD_SETTINGS_BTN", "SETTINGS_CLOSE_BTN");
    visit("schedule", "HUD_SCHEDULE_BTN", "SCHEDULE_CLOSE_BTN");
    visit("boosters", "HUD_BOOSTERS_BTN", "BOOSTER_CLOSE_BTN");
    for (const char* area : {"BURGERS", "ROCKPOOL"}) {
        ASSERT_TRUE(Playtest::Hands(park).OpenPanelOf(ParkManager::GetArea(area)));
        look(area, "AREA_CLOSE_BTN");
    }
    // A creature's page, with its research under way.
    ASSERT_TRUE(Playtest::Hands(park).OpenPanelOf(ParkManager::GetArea("ROCKPOOL")));
    park.TapWhenReady("AREA_ITEM_BUTTON_4");
    look("ROCKPOOL_crab", "AREA_CLOSE_BTN");
    visit("goals", "HUD_GOALS_BTN", "GOALS_CLOSE_BTN");
    park.TapWhenReady("MAP_HUD_BTN");
    ASSERT_TRUE(park.WaitUntil([&] { return park.CanTap("MAP_CLOSE_BTN"); }));
    park.Wait(0.6);
    walk.Look(ExpectTheSecondParkInViewOnTheMap);
    look("map", "MAP_CLOSE_BTN");
    visit("shop", "HUD_SHOP_BTN", "SHOP_EARNINGS_TAB");
    look("shop_end", "SHOP_CLOSE_BTN");
    visit("fishpedia", "HUD_FISHPEDIA_BTN", "FISHPEDIA_CLOSE_BTN");
    visit("daily", "HUD_DAILY_BTN", "DAILY_CLAIM_BTN");
    look("daily_claimed", "DAILY_CLOSE_BTN");

    park.Open<ScreenOverlayEarningsBoosts>();
    look("boosts", "BOOSTS_CLOSE_BTN");
    ScreenOverlayGoalComplete::_pInstance()->Configure(500);
    park.Open<ScreenOverlayGoalComplete>();
    look("goal_complete", "GOAL_COMPLETE_OK_BTN");

    ScreenHelper::ShowScreen(ScreenOverlayGullyReward::_pInstance(), true);
    park.Wait(0.1);
    ScreenOverlayGullyReward::_pInstance()->BtnOnWatchAdPressed();
    park.Wait(1.2);
    look("gull_second_chance", "GULLY_NO_THANKS_BTN");
    ScreenHelper::ShowScreen(ScreenOverlayGullyReward::_pInstance(), true);
    look("gull", "GULLY_STOP_BTN");
    look("gull_collect", "GULLY_COLLECT_BTN");

    park.Wait(2);
    park.Away(4000);
    look("offline", "OFFLINE_VIDEO_BTN");
    look("offline_collect", "OFFLINE_COLLECT_BTN");

    park.TapWhenReady("HUD_RESEARCH_BTN");
    park.Wait(2);
    look("send_sub", "RESEARCH_DIVE_FREE");
    look("skip", "CUTSCENE_SKIP_BTN");
    park.Wait(20);
    visit("speed_up", "HUD_RESEARCH_BTN", "SPEED_UP_FINISH_BTN");
    visit("haul", "HUD_RESEARCH_BTN", "RESEARCH_NO_THANKS_BTN");
    look("treasure", "RESEARCH_NEXT_BTN");
    look("creature", "RESEARCH_NEXT_BTN");
    park.TakeRewards();

    GullyManager::_pInstance()->SpawnGully();
    ASSERT_TRUE(park.WaitUntil([] { return GullyManager::_pInstance()->_pIsGoldenGully(); }, 60));
    ScreenHelper::ShowScreen(ScreenOverlayGullyReward::_pInstance(), true);
    look("golden_gull", "GULLY_STOP_BTN");
    park.Wait(0.5);
    inspect("golden_gull_won");
    look("golden_gull_collect", "GULLY_COLLECT_BTN");

    ASSERT_TRUE(park.WaitUntil([&] { return park.CanTap("REPORTS_CONTINUE_BTN"); }, 600));
    look("report", "REPORTS_CONTINUE_BTN");

    // Every other screen that content loads, brought up as it stands, so that a new one is looked at too.
    for (const Stop& stop : ScreenStops()) {
        if (seen.contains(stop.root.Get()))
            continue;
        stop.open();
        park.Wait(0.8);
        inspect(stop.name);
        stop.close();
        park.Wait(0.8);
    }
    ParkManager::SwitchPark(EPark::RAINFOREST);
    ASSERT_TRUE(park.WaitUntil(OpenPark::IsShowing<ScreenLoadingParkTransition>));
    park.Wait(0.3);
    inspect("journey");
    walk.errors = park.log.Errors();
    walk.isWhole = true;
}

/// The tour on one display. The game is played through once per process, by the first of its tests to run.
class ScreenTour : public testing::TestWithParam<Display> {
protected:
    const Walk& Walked()
    {
        static std::map<std::string, Walk> walks;
        const std::string key = testing::PrintToString(GetParam());
        if (const auto walked = walks.find(key); walked != walks.end())
            return walked->second;
        Walk& walk = walks[key];
        testing::TestPartResultArray results;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            try {
                WalkTheTour(GetParam(), walk);
            } catch (const std::exception& error) {
                ADD_FAILURE() << "the tour stopped at an exception: " << error.what();
            }
        }
        for (int i = 0; i < results.size(); ++i)
            walk.failures.push_back(results.GetTestPartResult(i));
        return walk;
    }

    static void Report(const std::vector<testing::TestPartResult>& failures)
    {
        for (const testing::TestPartResult& failure : failures)
            ADD_FAILURE_AT(failure.file_name() ? failure.file_name() : __FILE__, failure.line_number())
                << failure.message();
    }

    /// The rules held wherever the tour looked by them, and it looked by each.
    void ExpectHeld(std::initializer_list<Rule> rules)
    {
        const Walk& walk = Walked();
        ASSERT_TRUE(walk.isWhole) << "the tour stopped short";
        for (const Rule rule : rules) {
            const auto found = walk.rules.find(rule);
            ASSERT_TRUE(found != walk.rules.end() && found->second.looks > 0) << "the tour never looked by this rule";
            Report(found->second.failures);
        }
    }
};

TEST_P(ScreenTour, ReachesEveryStop)
{
    const Walk& walk = Walked();
    Report(walk.failures);
    EXPECT_TRUE(walk.isWhole);
}

TEST_P(ScreenTour, LogsNoError)
{
    EXPECT_THAT(Walked().errors, testing::IsEmpty());
}

TEST_P(ScreenTour, ShowsEveryTextTranslated)
{
    ExpectHeld({ExpectTextsTranslated});
}

TEST_P(ScreenTour, FitsEveryTextInItsBox)
{
    ExpectHeld({ExpectTextsToFitTheirBoxes});
}

TEST_P(ScreenTour, WritesNoLetterTooSmallToRead)
{
    ExpectHeld({ExpectLettersLargeEnoughToRead});
}

TEST_P(ScreenTour, KeepsEveryTextInTheWindow)
{
    ExpectHeld({ExpectTextsInTheWindow});
}

TEST_P(ScreenTour, KeepsEveryRibbonInTheWindow)
{
    ExpectHeld({ExpectRibbonsInTheWindow});
}

TEST_P(ScreenTour, FitsEveryBarInItsCardWithItsTextOffTheEndOfTheFill)
{
    ExpectHeld({ExpectBarsFit});
}

TEST_P(ScreenTour, MakesEveryTouchTargetAFingerWide)
{
    ExpectHeld({ExpectTouchTargetsAFingerWide});
}

TEST_P(ScreenTour, ShowsGoalsAsButtonsOnlyWhereTheyLead)
{
    ExpectHeld({ExpectGoalsToLookTappableOnlyWhereTheyLead});
}

TEST_P(ScreenTour, ShowsOneCreatureOnEachRewardCard)
{
    ExpectHeld({ExpectTheRewardCardToShowOneCreature});
}

TEST_P(ScreenTour, DimsWhatFloatsOverTheParkBehindPopups)
{
    ExpectHeld({ExpectTheParkToRecedeBehindPopups});
}

TEST_P(ScreenTour, KeepsTheHudClearOfTheWorld)
{
    ExpectHeld({ExpectTheHudClearOfTheWorld});
}

TEST_P(ScreenTour, KeepsSignsDraggedUnderTheHudOffItsButtons)
{
    ExpectHeld({ExpectTheSignsClearOfTheHud});
}

TEST_P(ScreenTour, BurstsConfettiBehindTheRewardCardsTexts)
{
    ExpectHeld({ExpectTheRewardCardsTextInFront});
}

TEST_P(ScreenTour, KeepsGoalCardsInTheirPlacesWhileOneSlidesOut)
{
    ExpectHeld({ExpectGoalCardsInTheirPlaces});
}

TEST_P(ScreenTour, HangsTheDaysMomentFromTheClockUntilItEnds)
{
    ExpectHeld({ExpectTheShowNameToHangFromTheClock, ExpectTheShowNameGone});
}

TEST_P(ScreenTour, ShowsTheSecondParkOnTheMapDuringItsLesson)
{
    ExpectHeld({ExpectTheSecondParkInViewOnTheMap});
}

INSTANTIATE_TEST_SUITE_P(On, ScreenTour,
                         testing::Values(Display{540, 960, "en"}, Display{540, 960, "de"}, Display{412, 915, "de"},
                                         Display{1280, 720, "en"}),
                         testing::PrintToStringParamName());

// What covers the park: each screen and campaign popup that lays a backdrop over the whole window, and nothing else.

/// Fainter than this, a panel over the window does not dim it.
constexpr float BACKDROP_ALPHA = 0.1f;

/// Something of it lies over the whole window, dims all of it and catches its touches, as a backdrop does.
bool HasBackdrop(const SceneObject& root)
{
    std::vector<UiItem> items;
    UiItems::OnScreen(items);
    const Rect window = Rect::FromMinMax(Vec2(0), Screen::Size());
    for (const UiItem& item : items) {
        const auto* const picture = dynamic_cast<const Image*>(item.graphic);
        if (!picture || !item.catchesPointer || !IsUnder(item.box->Owner(), root) || !Holds(item.ScreenRect(), window))
            continue;
        auto* const panel = dynamic_cast<Panel*>(item.graphic);
        const Color top = picture->GetColor();
        const Color bottom = panel ? panel->Style().bottomColor.value_or(top) : top;
        if (item.alpha * std::min(top.a, bottom.a) >= BACKDROP_ALPHA)
            return true;
    }
    return false;
}

bool IsTheGullInSight()
{
    const Handle<Gully> gull = Scenes::FindComponent<Gully>(EInactive::INCLUDE);
    return gull && gull->Owner().IsActiveInHierarchy();
}

using ShowPopup = std::function<void(Handle<VantrixOrbiqSDK::OrbiqPopupBase>)>;

/// How a popup of that class is shown, under the name of its class.
template <class Popup>
std::pair<std::string, ShowPopup> ShowingOf(std::function<void(Popup&)> show)
{
    return {std::string(TypeOf<Popup>().name), [show](auto popup) { show(*popup.template As<Popup>()); }};
}

/// Every campaign popup of the park, each shown with what the simulated service would send.
std::vector<Stop> CampaignStops(Game& park)
{
    using namespace VantrixOrbiqSDK;
    const auto promotion = park.Find<OrbiqCampaignPromotionPopup>();
    const auto terms = park.Find<OrbiqTermsAndConditionsPopup>();
    const auto claim = park.Find<OrbiqCampaignClaimPopup>();
    const auto qrCode = park.Find<OrbiqQrCodePopup>();
    const OptionalText user = "player";
    CampaignPtr rewarding;
    for (int number = 0; !rewarding || !rewarding->inGameRewardForRedemption(); ++number)
        rewarding = TestContent::CreateCampaign(number);
    const CampaignList campaigns = {TestContent::CreateCampaign(1), rewarding};
    const auto reward = TestContent::CreateCampaignReward(rewarding);
    const HistoryList history = {TestContent::CreateHistoryEntry(*reward)};

    const std::map<std::string, ShowPopup> shows = {
        ShowingOf<OrbiqCampaignShowcasePopup>([](auto& popup) { popup.Show(TestContent::CreateCampaignShowcase(3)); }),
        ShowingOf<OrbiqCampaignSelectionPopup>([=](auto& popup) { popup.ShowAccept(campaigns, promotion, terms); }),
        ShowingOf<OrbiqCampaignHistoryPopup>([=](auto& popup) { popup.Show(user, history, claim, terms, qrCode); }),
        ShowingOf<OrbiqInGameRewardPopup>([=](auto& popup) { popup.Show(rewarding->inGameRewardForRedemption()); }),
        ShowingOf<OrbiqCampaignPromotionPopup>(
            [=](auto& popup) { popup.ShowClaim(user, campaigns, 0, nullptr, terms); }),
        ShowingOf<OrbiqCampaignClaimPopup>([=](auto& popup) { popup.Show(user, reward, terms, qrCode); }),
        ShowingOf<OrbiqTermsAndConditionsPopup>([=](auto& popup) { popup.Show(rewarding); }),
        ShowingOf<OrbiqQrCodePopup>([=](auto& popup) { popup.Show(user, reward); }),
    };
    std::vector<Stop> stops;
    for (const Handle<OrbiqPopupBase>& popup : Scenes::FindComponents<OrbiqPopupBase>(EInactive::INCLUDE)) {
        const std::string kind = popup->ActualType().name;
        const auto show = shows.find(kind);
        if (show == shows.end()) {
            ADD_FAILURE() << kind << " has no way to be shown on the tour";
            continue;
        }
        stops.push_back(
            {kind, &popup->Owner(), [popup, show = show->second] { show(popup); }, [popup] { popup->Hide(); }});
    }
    return stops;
}

/// With the simulated campaign service, which greets a new player with its showcase.
GameSetup WithCampaigns(GameSetup setup = {})
{
    setup.options.campaigns = "simulated";
    return setup;
}

class WhatCoversThePark : public testing::TestWithParam<Display> {};

// Behind a backdrop nothing of the park stays bright, the gull stays away and a finger does not move the camera;
// where none lies, what floats over the park stays bright.
TEST_P(WhatCoversThePark, IsEveryScreenAndPopupWithABackdrop)
{
    GameSetup setup = WithCampaigns();
    setup.options.width = GetParam().width;
    setup.options.height = GetParam().height;
    OpenPark park(setup);
    Playtest::Shortcuts::BuyEverything(park);
    park.WaitUntil(VantrixOrbiqSDK::OrbiqPopups::IsAPopupActive, 5);
    for (const Handle<Component>& popup : VantrixOrbiqSDK::OrbiqPopups::Popups())
        popup.As<VantrixOrbiqSDK::OrbiqPopupBase>()->Hide();
    park.Wait(2);
    park.log.Clear();

    std::vector<Stop> stops = ScreenStops();
    std::ranges::move(CampaignStops(park), std::back_inserter(stops));
    const Handle<CameraController> camera = CameraController::_pInstance();
    const Vec2 window = Screen::Size();
    int covering = 0;
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        stop.open();
        park.Wait(0.8);
        if (const char* folder = std::getenv("VELMOR_SCREENSHOTS"))
            park.Run(
                fmt::format("screenshot {}/cover_{}_{}.png", folder, testing::PrintToString(GetParam()), stop.name));

        std::vector<Piece> world;
        std::vector<Piece> hud;
        CollectPieces(world, hud);
        ASSERT_FALSE(world.empty()) << "nothing floats over the park to be seen";
        if (HasBackdrop(*stop.root)) {
            ++covering;
            if (const std::optional<std::string> bright = FindBrightBehindPopup())
                ADD_FAILURE() << *bright << " behind the backdrop";
            GullyManager::_pInstance()->SpawnGully();
            park.Wait(1);
            EXPECT_FALSE(IsTheGullInSight()) << "the gull flies behind the backdrop";
            const Vec3 tracker = camera->_pCameraTrackerPosition();
            park.Drag(Vec2(0.04f, 0.3f) * window, Vec2(0.04f, 0.7f) * window, 0.5);
            park.Wait(0.3);
            EXPECT_LT(Math::Length(camera->_pCameraTrackerPosition() - tracker), 0.01f)
                << "a finger on the backdrop moved the camera";
        } else {
            EXPECT_TRUE(std::ranges::any_of(world, [](const Piece& piece) { return piece.alpha >= SHOWN_ALPHA; }))
                << "the park recedes where nothing covers it";
        }
        stop.close();
        park.Wait(0.8);
    }
    EXPECT_GT(covering, 0);
    EXPECT_LT(covering, std::ssize(stops));
    EXPECT_THAT(park.log.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(On, WhatCoversThePark,
                         testing::Values(Display{540, 960, "en"}, Display{412, 915, "en"}, Display{1280, 720, "en"}),
                         testing::PrintToStringParamName());

// A campaign popup sorts above every screen of the game, so the day's report waits for it to close.
TEST(Reports, WaitForACampaignPopupToClose)
{
    OpenPark park(WithCampaigns());
    ASSERT_TRUE(park.WaitUntil(VantrixOrbiqSDK::OrbiqPopups::IsAPopupActive, 10));
    ASSERT_TRUE(park.WaitUntil(ParkManager::_pIsDoingReports, 900));
    park.Wait(3);
    EXPECT_FALSE(park.IsShowing<ScreenOverlayReports>());

    const Handle<Component> popup = VantrixOrbiqSDK::OrbiqPopups::Popups().back();
    ASSERT_TRUE(Playtest::Hands(park).PressWithin(popup->Owner(), "Close"));
    EXPECT_TRUE(park.WaitUntil(OpenPark::IsShowing<ScreenOverlayReports>, 3));
}

TEST(Settings, AVolumeIsHeardAtOnceAndStoredOnClosing)
{
    OpenPark park;
    park.TapWhenReady("HUD_SETTINGS_BTN");
    park.Wait(0.5);
    park.TapAt(Playtest::Targets::PointOf("Music/Volume").value());
    EXPECT_NEAR(SoundFacade::GetVolumeLevel(SoundFacade::eVolumeChannels::MUSIC_MASTER), 0.5, 0.05);
    park.Drag(Playtest::Targets::PointOf("Effects/Volume").value(), {2, 480});
    EXPECT_NEAR(SoundFacade::GetVolumeLevel(SoundFacade::eVolumeChannels::SFX_MASTER), 0, 0.001);
    park.Tap("SETTINGS_VIBRATION_BTN");
    EXPECT_FALSE(HapticManager::IsActive());
    park.Back();
    EXPECT_EQ(park.State()["location"].Dump(), R"("ScreenHud")");
}

TEST(Hud, TheBoostBadgeAddsUpTheBuffs)
{
    OpenPark park;
    EXPECT_FALSE(park.Shows("+0%"));
    BuffController::AddBuff(EBuff::REVENUE_BOOST_30);
    park.Step();
    EXPECT_TRUE(park.Shows("+30%"));
    BuffController::AddBuff(EBuff::REVENUE_BOOST_70);
    park.Step();
    EXPECT_TRUE(park.Shows("+100%"));
}

TEST(GullGauge, EachSegmentShowsItsOwnPrize)
{
    OpenPark park(OpenPark::With({"GlobalData._gullyRewardMultiplers=[0, 1, 2, 3, 4, 5, 6]"}));
    const auto segments = park.Open<ScreenOverlayGullyReward>().GetComponentsInChildren<GullyRewardSegment>();
    ASSERT_EQ(segments.size(), 7u);
    for (int i = 0; i < std::ssize(segments); ++i) {
        const double prize = i * ParkManager::GetHourlyEarnings();
        EXPECT_EQ(segments[i]->_pReward(), prize);
        EXPECT_EQ(segments[i]->GetComponentInChildren<Label>()->Text(), GlobalDefines::DoubleToFormattedString(prize));
    }
}

TEST(Map, LeavingTheAppOnTheJourneyOffersTheNextParksEarningsOnArrival)
{
    OpenPark park;
    GameController::UnlockPark(EPark::RAINFOREST);
    ParkManager::SwitchPark(EPark::RAINFOREST);
    park.Away(4000);
    EXPECT_FALSE(park.IsShowing<ScreenOverlayOfflineEarnings>());

    ASSERT_TRUE(park.WaitUntil([] { return !ParkManager::_pIsInitialised(); }));
    ASSERT_TRUE(park.WaitUntil([&] { return park.CanTap("OFFLINE_CLOSE_BTN"); }));
    double owed = 0;
    ASSERT_TRUE(ParkManager::TryCalculateOfflineEarnings(TimeSpan::FromSeconds(4000), owed));
    EXPECT_NEAR(park.Paid([&] { park.Tap("OFFLINE_CLOSE_BTN"); }), owed, owed / 100);
}

TEST(Schedule, ARowLeadsToItsAreaUntilItIsLocked)
{
    OpenPark park;
    park.TapWhenReady("HUD_SCHEDULE_BTN");
    park.Wait(0.5);
    const Handle<EventScheduleSlot> row = park.Find<EventScheduleSlot>();
    row->LockEvent();
    row->OnClick();
    EXPECT_FALSE(park.IsShowing<ScreenOverlayArea>());

    row->Configure({._area = ParkManager::GetArea("ROCKPOOL")->_pDefaultData(),
                    ._hourStart = 9,
                    ._minsStart = 5,
                    ._title = "Lunch"});
    EXPECT_TRUE(park.Shows("9:05") && park.Shows("Lunch"));
    park.TapAt(UiProbe::TouchPoint(row->Owner()).value());
    park.Wait(1);
    EXPECT_TRUE(park.IsShowing<ScreenOverlayArea>());
}

// A busy day: stands pay out, visitors tip and show their faces, while the camera stays put.
TEST(FloatingTexts, KeepClearOfEachOtherAndOfTheHud)
{
    OpenPark park;
    Playtest::Shortcuts::BuyEverything(park);
    int looks = 0;
    int collected = 0;
    for (const double end = park.Seconds() + 90; park.Seconds() < end;) {
        if (++looks % 10 == 0)
            for (const Handle<ProjectButton>& button : Scenes::FindComponents<ProjectButton>()) {
                if (button->_id == "STAND_COLLECT_BTN") {
                    button->Click();
                    ++collected;
                }
            }
        park.Wait(0.1);
        if (const std::optional<std::string> covered = FindCoveredPiece()) {
            ADD_FAILURE() << "at " << park.Seconds() << " s: " << *covered;
            break;
        }
    }
    EXPECT_GT(collected, 0);
}

// A tip rides on a walking visitor, in front of whatever lies behind it.
TEST(Tips, AFingerCatchesOneAtAnyZoomAndNeverWhatLiesBehind)
{
    OpenPark park;
    const Handle<Area> rockPool = ParkManager::GetArea("ROCKPOOL");
    for (const float pinch : {1.f, 0.2f}) {
        SCOPED_TRACE(pinch);
        if (pinch != 1)
            for (int i = 0; i < 3; ++i)
                park.Pinch(pinch);
        park.Wait(1);
        Handle<TipEmojiPopup> tip;
        ASSERT_TRUE(park.WaitUntil([&] {
            for (const auto& [id, visitor] : ParkManager::_pCharacterLookup()) {
                if (!tip && visitor->_pIsVisible())
                    tip = ControllerTips::_pInstance()->ForceTipOnCharacter(visitor, 100, {});
            }
            return bool(tip);
        }));
        // Over the rock pool, so that a tap that misses it opens the rock pool.
        tip->Owner().SetPosition(rockPool->Owner().Position() + Vec3(0, 1, 0));
        park.Wait(0.2);
        const Handle<ProjectButton> button = tip->GetComponentInChildren<ProjectButton>();
        const Rect target = button->GetBox().ScreenRect();
        EXPECT_GE(std::min(target.width, target.height), SMALLEST_TARGET_PIXELS);

        // Near the edge of the least that it must catch, as a finger that aims at a moving bubble lands.
        const double money = CurrencyController::GetMoney();
        park.TapAt(target.Center() + Vec2(SMALLEST_TARGET_PIXELS * 0.45f, 0));
        park.Wait(0.3);
        EXPECT_GT(CurrencyController::GetMoney(), money);
        EXPECT_FALSE(InteractionManager::_pCurrentInteractable());
        EXPECT_FALSE(park.IsShowing<ScreenOverlayArea>());
        if (InteractionManager::_pCurrentInteractable()) {
            InteractionManager::ForceEndInteraction();
            park.Wait(1);
        }
    }
}

// Frames in which nothing is drawn or touched, as between a playtest's screenshots, are caught up with at the next
// look: a tip that another came to cover meanwhile has faded all the way, as it would have on the screen.
TEST(Tips, OneCoveredUnseenHasFadedByTheNextLook)
{
    OpenPark park;
    const Vec3 place = ParkManager::GetArea("ROCKPOOL")->Owner().Position() + Vec3(0, 1, 0);
    std::vector<Handle<TipEmojiPopup>> tips;
    const auto showAnother = [&] {
        return park.WaitUntil([&] {
            for (const auto& [id, visitor] : ParkManager::_pCharacterLookup()) {
                if (const Handle<TipEmojiPopup> tip =
                        visitor->_pIsVisible() ? ControllerTips::_pInstance()->ForceTipOnCharacter(visitor, 100, {})
                                               : nullptr;
                    tip && std::ranges::find(tips, tip) == tips.end()) {
                    tips.push_back(tip);
                    return true;
                }
            }
            return false;
        });
    };
    // They ride on walking visitors, and are held on one spot.
    const auto holdFor = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            for (const Handle<TipEmojiPopup>& tip : tips)
                tip->Owner().SetPosition(place);
            park.Wait(1.f / 60);
        }
    };
    const auto bubbleOf = [](const Handle<TipEmojiPopup>& tip) { return tip->GetComponentInChildren<FloatingItem>(); };

    ASSERT_TRUE(showAnother());
    holdFor(2);
    ASSERT_TRUE(bubbleOf(tips[0])->_pIsClear());
    ASSERT_EQ(bubbleOf(tips[0])->GetComponent<Group>()->Alpha(), 1.f);

    ASSERT_TRUE(showAnother());
    holdFor(30);
    const Handle<FloatingItem> covered = bubbleOf(tips[0]);
    EXPECT_FALSE(covered->_pIsClear());
    EXPECT_EQ(covered->GetComponent<Group>()->Alpha(), 0.f);
    EXPECT_TRUE(bubbleOf(tips[1])->_pIsClear());
}

// Two tips side by side: the one shown first fades out of the way, and a finger on what is left of it reaches the
// rock pool behind, as it would where nothing showed.
TEST(Tips, OneFadedOutOfTheWayTakesNoTap)
{
    OpenPark park;
    const Handle<Area> rockPool = ParkManager::GetArea("ROCKPOOL");
    std::vector<Handle<TipEmojiPopup>> tips;
    ASSERT_TRUE(park.WaitUntil([&] {
        for (const auto& [id, visitor] : ParkManager::_pCharacterLookup()) {
            if (tips.size() < 2 && visitor->_pIsVisible())
                if (const Handle<TipEmojiPopup> tip =
                        ControllerTips::_pInstance()->ForceTipOnCharacter(visitor, 100, {});
                    tip && std::ranges::find(tips, tip) == tips.end())
                    tips.push_back(tip);
        }
        return tips.size() == 2;
    }));
    const auto place = [&] {
        for (size_t i = 0; i < tips.size(); ++i)
            tips[i]->Owner().SetPosition(rockPool->Owner().Position() + Vec3(1.2f * static_cast<float>(i), 1, 0));
    };
    for (int frame = 0; frame < 30; ++frame) {
        place();
        park.Wait(1.f / 60);
    }

    std::vector<Handle<FloatingItem>> faded;
    Handle<FloatingItem> shown;
    for (const Handle<TipEmojiPopup>& tip : tips) {
        const Handle<FloatingItem> bubble = tip->GetComponentInChildren<FloatingItem>();
        ASSERT_TRUE(bubble);
        (bubble->_pIsClear() ? shown : faded.emplace_back()) = bubble;
    }
    ASSERT_EQ(faded.size(), 1u) << "the two tips were meant to cover each other";
    ASSERT_TRUE(shown);

    std::vector<UiItem> items;
    UiItems::ForPointer(items);
    for (const UiItem& item : items) {
        if (item.root->Space() == CanvasSpace::World && item.catchesPointer)
            EXPECT_GE(item.alpha, 0.05f) << item.box->Owner().Path() << " takes taps unseen";
    }
    // On the side of the faded tip away from the one that shows.
    const Rect under = faded.front()->ScreenRect();
    const Vec2 away = glm::normalize(under.Center() - shown->ScreenRect().Center() + Vec2(1e-3f, 0));
    const Handle<SceneObject> hit = EventSystem::FrontHitAt(under.Center() + away * (0.4f * under.width));
    const Handle<SceneObject> fadedTip = &faded.front()->Owner();
    EXPECT_FALSE(hit && (hit == fadedTip || IsUnder(*hit, *fadedTip))) << hit->Path() << " takes a tap unseen";
}

} // namespace
