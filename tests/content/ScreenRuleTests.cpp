/*
 * Checks the shipped content of an open game: the screens' templates, the tweens around buttons,
 * the boot scene's list of screens, and the campaign's popups and boards. Helpers at the top
 * gather the subjects: AllScreens loads the screen templates, CampaignPopups reads the popups off
 * the live scene, and ScreenBatchOf reads a scene's plan without playing it. The tests then read
 * fields by name through reflection, so a renamed field or class must be renamed in the strings
 * here too. Failures name the content path or field at fault, and counts or emptiness checks in
 * several tests keep a search that finds nothing from passing.
 */
#include "campaign/client/simulation/TestContent.h"
#include "campaign/presentation/popups/OrbiqPopupViewAnimator.h"
#include "engine/ui/tweens/UITweens.h"
#include "platform/animation/AnimationSet.h"
#include "platform/content/ObjectPlan.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Box.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/content/Pack.h"

#include <set>

using namespace Pack;

namespace {

using ScreenRules = OpenGame;
using CampaignRules = OpenGame;

/// A screen's file, and the component that runs it.
struct Screen {
    std::string path;
    Handle<Component> code;

    // Gives the component's runtime type, so a screen is told apart by its own class and not by
    // ScreenBase.
    std::string ClassName() const { return Ref::ToObject(*code).Type().name; }
    // A greater depth lies further to the front; the ordering tests below compare these numbers
    // directly.
    int64_t Depth() const { return Field(code, "_uiScreenDepth").Integer(); }
    /// The loading screens, the fade and the force-update screen cover everything while they show.
    bool IsCover() const
    {
        // These are told by path and not by class, so moving one of the files makes its screen
        // count as an ordinary overlay if its class name starts with ScreenOverlay.
        return path == "screens/loading" || path == "screens/park_transition" || path == "screens/scene_fader" ||
               path == "screens/force_update";
    }
    bool IsOverlay() const { return ClassName().starts_with("ScreenOverlay") && !IsCover(); }
    // This prefix extends the one that IsOverlay looks for, so a tutorial screen is an overlay too
    // unless it is a cover. Tests that mean ordinary overlays must therefore rule out IsTutorial
    // as well.
    bool IsTutorial() const { return ClassName().starts_with("ScreenOverlayFtue"); }
};

// Yields one entry for each ScreenBase component on the root object of a screen template.
// Components on child objects are not looked at, and a file whose root has no such component is
// passed over silently.
std::vector<Screen> AllScreens()
{
    std::vector<Screen> screens;
    for (const std::string& path : YamlFiles("screens")) {
        // A template that needs parameters cannot be loaded by its path alone, so it has to be
        // skipped before LoadTemplate.
        if (NeedsParameters(path))
            continue;
        for (const Handle<Component>& component : Resources::LoadTemplate(path)->GetComponents<Component>())
            if (IsA(component, "ScreenBase"))
                screens.push_back({path, component});
    }
    return screens;
}

// Finds the first screen whose class has exactly this name, and throws if there is none, which
// fails the calling test with the name that it looked for.
Screen ScreenOf(const std::vector<Screen>& screens, std::string_view className)
{
    const auto screen = std::ranges::find(screens, className, &Screen::ClassName);
    if (screen == screens.end())
        throw std::logic_error(fmt::format("no screen is a {}", className));
    // Returned as a copy, because a caller may pass a temporary list, as the HUD entry test does;
    // a reference into it would dangle.
    return *screen;
}

/// Whether a press on it stops there, by its own flag or that of a group above it.
bool CatchesPointer(const Handle<Component>& graphic)
{
    // Climbs from the graphic's own object to the root. One component with blocksPointer off
    // anywhere on the way is enough to let the press through, and components without that field
    // have no say.
    for (Handle<SceneObject> object = &graphic->Owner(); object; object = object->Parent())
        for (const Handle<Component>& component : object->GetComponents<Component>())
            if (Ref::ToObject(*component).Type().FindMember("blocksPointer") &&
                !Field(component, "blocksPointer").Integer())
                return false;
    return true;
}

/// The campaign popups by the field that names each, from the back to the front.
std::vector<std::pair<std::string, Handle<Component>>> CampaignPopups()
{
    const Handle<Component> bridge = Only("OrbiqBridge");
    // The order of this table is the rule itself: the sorting test demands that each popup lies
    // over the one listed before it. A new popup belongs at the place where it should sort.
    const std::pair<Handle<Component>, const char*> fields[] = {
        {bridge, "_campaignShowcasePopup"},   {bridge, "_campaignSelectionPopup"},
        {bridge, "_campaignHistoryPopup"},    {Only("OrbiqInGameRewardHandler"), "_rewardPopup"},
        {bridge, "_campaignPromotionPopup"},  {bridge, "_campaignClaimPopup"},
        {bridge, "_termsAndConditionsPopup"}, {bridge, "_qrCodePopup"},
    };
    std::vector<std::pair<std::string, Handle<Component>>> popups;
    // An unset field, or one that holds something other than a component, gives a null popup here.
    // Callers assert on it first, so that the failure names the field.
    for (const auto& [owner, field] : fields)
        popups.emplace_back(field, dynamic_cast<Component*>(Field(owner, field).Target()));
    return popups;
}

/// The object behind a reference to an object or to one of its components.
Handle<SceneObject> ObjectOf(Ref reference)
{
    // A null target fails both casts, so an unset reference comes back as null and not as an
    // error.
    Object* target = reference.Target();
    if (auto* object = dynamic_cast<SceneObject*>(target))
        return object;
    auto* component = dynamic_cast<Component*>(target);
    return component ? &component->Owner() : nullptr;
}

// The tweens themselves refuse, in the tests, one that moves, turns or scales a button's box. This rule also finds the
// tween components of templates that no test plays.
TEST_F(ScreenRules, NoTweenComponentDrivesTheBoxOfAButton)
{
    // The scenes as they stand, every screen, and every other template that loads by itself.
    std::vector<std::pair<std::string, Handle<SceneObject>>> roots;
    // Many components share a root, so the set lets each root into the list only once, at the
    // first of its components.
    std::set<SceneObject*> sceneRoots;
    for (const Handle<Component>& component : Scenes::FindComponents<Component>(EInactive::INCLUDE))
        if (sceneRoots.insert(&component->Owner().Root()).second)
            roots.emplace_back("the open game's " + component->Owner().Root().Name(), &component->Owner().Root());
    for (const std::string& path : YamlFiles("screens"))
        if (!NeedsParameters(path))
            roots.emplace_back(path, Resources::LoadTemplate(path));
    for (const std::string& path : YamlFiles("templates")) {
        // Loading is tried only for a file with a name at its top level; the others are passed
        // over without an attempt.
        if (NeedsParameters(path) || !ContentNode::Load(path)["name"])
            continue;
        try {
            roots.emplace_back(path, Resources::LoadTemplate(path));
        } catch (const std::exception&) {
            // It reaches into the scene that it is placed in, and is looked at there.
        }
    }
    for (const auto& [path, root] : roots) {
        // A button stops every tween of its own box, and of the second box that it gives the same feedback.
        std::map<const SceneObject*, std::string> buttons;
        // Maps each box that a button controls to the words that describe it in a failure, so the
        // tween loop needs just one lookup per tween.
        for (const Handle<Component>& button : All("ProjectButton", root)) {
            buttons[&button->Owner()] = "the box of the button at '" + button->Owner().Path() + "'";
            // The second box is optional: with the field unset, ObjectOf gives null and only the
            // button's own box is entered.
            if (const Handle<SceneObject> second = ObjectOf(Field(button, "_rectTransformOverride")))
                buttons[second.Get()] =
                    "'" + second->Path() + "', the second box of the button at '" + button->Owner().Path() + "'";
        }
        for (const Handle<UITweenBase>& tween : root->GetComponentsInChildren<UITweenBase>(EInactive::INCLUDE)) {
            // This type is exempt from the rule and may sit on the button's own object.
            if (IsA(tween, "UITweenCanvasGroupFade"))
                continue;
            const Handle<SceneObject> named = ObjectOf(Field(tween, "_rectTransform"));
            // A tween that names no box is taken to drive the object that it sits on, so leaving
            // the field empty does not get round the rule.
            const auto button = buttons.find(named ? named.Get() : &tween->Owner());
            if (button != buttons.end())
                ADD_FAILURE() << path << ": the " << Ref::ToObject(*tween).Type().name << " at '"
                              << tween->Owner().Path() << "' (written in " << tween->WrittenAt() << ") tweens "
                              << button->second
                              << ", which stops every tween of that box whenever it is switched on or off: tween a "
                                 "box that holds the button instead";
        }
    }
}

/// The last `ScreenLoader` of a scene's objects, which loads the screens in one batch after the loading screen's own:
/// where its list is written, the path of its object, and the screens that it lists.
struct ScreenBatch {
    std::string where;
    std::string path;
    std::set<std::string> screens;
};

// Walks the planned objects depth first, parents before children, and lets each ScreenLoader that
// it meets replace the one before, so the last in that order remains. The result is empty when the
// scene has no ScreenLoader at all.
std::optional<ScreenBatch> ScreenBatchOf(const std::string& scene)
{
    std::optional<ScreenBatch> batch;
    // The walk calls itself for the children, which a lambda held in an auto variable could not do
    // by its own name; hence the std::function captured by reference.
    const std::function<void(std::span<const ObjectPlan>, const std::string&)> walk = [&](auto plans, auto& above) {
        for (const ObjectPlan& plan : plans) {
            const std::string path = above.empty() ? plan.name : above + "/" + plan.name;
            for (const ObjectPlan::Part& part : plan.components) {
                // A key may carry a suffix after '#', which is cut off before comparing:
                // "ScreenLoader#2" gives "ScreenLoader". Without a '#', find returns npos and
                // substr keeps the whole key.
                if (part.key.substr(0, part.key.find('#')) != "ScreenLoader")
                    continue;
                // Starts from the place of the last layer, so that a loader without any list still
                // has a line to report.
                batch = ScreenBatch{.where = part.layers.back().Where(), .path = path};
                for (const ContentNode& layer : part.layers)
                    if (layer.IsMap() && layer["screensToLoad"]) {
                        batch->where = layer["screensToLoad"].Where();
                        // A later layer's list replaces an earlier one instead of adding to it, so
                        // only the screens of the last list count, and the reported line is that
                        // of the same list.
                        batch->screens.clear();
                        // An entry is a screen's template, or its record of fields by name or in order.
                        for (const ContentNode& entry : layer["screensToLoad"].Items())
                            batch->screens.insert(entry.IsMap()    ? entry["screenBase"].Text()
                                                  : entry.IsList() ? entry.Items().front().Text()
                                                                   : entry.Text());
                    }
            }
            walk(plan.children, path);
        }
    };
    walk(PlanScene(scene), "");
    return batch;
}

/// Each of these screens that the boot scene's batch of screens leaves out, which the game then never shows. The
/// loading screen comes first, on its own, and the configuration shows the force-update screen.
std::vector<std::string> UnloadedScreenFaults(const std::vector<std::string>& screens,
                                              const std::string& bootScene = "Boot")
{
    // Without a batch, every screen passed in becomes a fault except the two exempt ones, and the
    // message asks for a loader instead of naming a list to extend.
    const std::optional<ScreenBatch> batch = ScreenBatchOf(bootScene);
    std::vector<std::string> faults;
    for (const std::string& screen : screens) {
        if (screen == "screens/loading" || screen == "screens/force_update" ||
            (batch && batch->screens.contains(screen)))
            continue;
        faults.push_back(
            batch ? fmt::format("{}: {} is not loaded with the other screens: add it to the screensToLoad of the "
                                "ScreenLoader at {}, in scenes/{}.yaml",
                                batch->where, screen, batch->path, bootScene)
                  : fmt::format("scenes/{}.yaml: no ScreenLoader loads {}: the boot scene needs one that lists the "
                                "screens in its screensToLoad",
                                bootScene, screen));
    }
    return faults;
}

TEST_F(ScreenRules, EveryScreenIsAnInactiveTemplateLoadedWithTheOthers)
{
    const std::vector<Screen> screens = AllScreens();
    // Guards the loop below: if the search for screens broke and found few or none, the checks
    // would otherwise pass without testing anything.
    ASSERT_GT(screens.size(), 20);
    std::vector<std::string> paths;
    for (const Screen& screen : screens) {
        EXPECT_FALSE(screen.code->Owner().IsActive()) << screen.path << ": the template is active";
        paths.push_back(screen.path);
    }
    EXPECT_THAT(UnloadedScreenFaults(paths), testing::IsEmpty());

    // A screen left out of the batch names the loader to add it to, and the line of its list.
    ContentPack::Provide("scenes/TinyBoot.yaml", R"(- name: StartUp
  children:
    - name: 0 Loading screen
      ScreenLoader: {screensToLoad: [{screenBase: screens/loading, immediatelyShowOnLoad: true}]}
    - name: 5 Screens
      ScreenLoader:
        screensToLoad:
          - screens/hud
          - {screenBase: screens/map}
          - [screens/area, false]
)");
    EXPECT_THAT(
        UnloadedScreenFaults({"screens/loading", "screens/hud", "screens/map", "screens/area", "screens/shop"},
                             "TinyBoot"),
        testing::ElementsAre("scenes/TinyBoot.yaml:7: screens/shop is not loaded with the other screens: add it "
                             "to the screensToLoad of the ScreenLoader at StartUp/5 Screens, in "
                             "scenes/TinyBoot.yaml"));
}

TEST_F(ScreenRules, OverlaysLieOverTheHudAndTheLessonsOverThem)
{
    const std::vector<Screen> screens = AllScreens();
    const int64_t hud = ScreenOf(screens, "ScreenHud").Depth();
    // Collects the greatest depth among ordinary overlays, which the lessons must then exceed.
    // With overlays at 20 and 35 it ends at 35, so a lesson at 35 fails and one at 36 passes.
    int64_t deepestOverlay = 0;
    for (const Screen& screen : screens) {
        if (!screen.IsOverlay() || screen.IsTutorial())
            continue;
        EXPECT_GT(screen.Depth(), hud) << screen.path;
        deepestOverlay = std::max(deepestOverlay, screen.Depth());
    }
    for (const char* lesson : {"ScreenOverlayFtue", "ScreenOverlayFtueHand"})
        EXPECT_GT(ScreenOf(screens, lesson).Depth(), deepestOverlay) << lesson;
}

TEST_F(ScreenRules, TheHudAndTheAreaPanelStayAndTheHandNeverCatchesATouch)
{
    const std::vector<Screen> screens = AllScreens();
    // The tutorial points at their buttons at once, so they must never slide away.
    for (const char* still : {"ScreenHud", "ScreenOverlayArea"})
        for (const Handle<Component>& animations : All("ScreenAnimations", &ScreenOf(screens, still).code->Owner()))
            EXPECT_EQ(Field(animations, "_exitScreenAnimID").ToText(), "") << still;

    const Handle<SceneObject> hand = &ScreenOf(screens, "ScreenOverlayFtueHand").code->Owner();
    EXPECT_THAT(All("Button", hand), testing::IsEmpty());
    // Groups are left out because their flag matters only for the graphics below them, and
    // CatchesPointer already takes it into account there.
    for (const Handle<Component>& component : hand->GetComponentsInChildren<Component>(EInactive::INCLUDE))
        if (Ref::ToObject(*component).Type().FindMember("blocksPointer") && !IsA(component, "Group"))
            EXPECT_FALSE(CatchesPointer(component)) << component->Owner().Path();
}

TEST_F(ScreenRules, EveryHudEntryStaysWhileItsButtonHides)
{
    const Handle<SceneObject> hud = &ScreenOf(AllScreens(), "ScreenHud").code->Owner();
    int entries = 0;
    for (const Handle<Component>& component : hud->GetComponentsInChildren<Component>(EInactive::INCLUDE)) {
        const TypeInfo& type = Ref::ToObject(*component).Type();
        // Entries hold their button under either of these two names; a component with both fields
        // is checked and counted for each.
        for (const char* field : {"_btn", "_btnRect"}) {
            if (!type.name.starts_with("Hud") || !type.FindMember(field))
                continue;
            ++entries;
            // The field must refer to the object itself: a reference to one of its components
            // fails this cast and ends the test.
            const auto* button = dynamic_cast<SceneObject*>(Field(component, field).Target());
            ASSERT_TRUE(button) << type.name;
            // Hiding the button must leave the entry's own object active, so the button has to be
            // a separate object below it.
            EXPECT_TRUE(button != &component->Owner() && button->IsUnder(component->Owner()))
                << type.name << " hides the object that it sits on";
            EXPECT_TRUE(component->Owner().IsActive()) << type.name;
        }
    }
    // Keeps the test from passing on nothing if the Hud prefix or the field names change.
    EXPECT_GE(entries, 5);
}

TEST_F(ScreenRules, EveryOverlayHasAButtonThatItAnswers)
{
    for (const Screen& screen : AllScreens()) {
        if (!screen.IsOverlay() || screen.IsTutorial())
            continue;
        // Only a click binding whose target is the screen's own component counts. A button that
        // calls some other object does not make the overlay answer.
        const auto answers = [&](const Handle<Component>& button) {
            return std::ranges::any_of(Field(button, "onClick").As<Listeners<>>()->bindings,
                                       [&](const auto& binding) { return binding.target == screen.code.Get(); });
        };
        EXPECT_TRUE(std::ranges::any_of(All("Button", &screen.code->Owner()), answers))
            << screen.path << " has no way out";
    }
}

TEST_F(ScreenRules, EveryReferenceOfAScreenIsSet)
{
    // Areas cost no gems, and a cost button exists only where its price does.
    const std::set<std::string> leftOut = {"_areaPurchaseGemsBtn"};
    for (const Screen& screen : AllScreens()) {
        // Starts at the screen's own class and climbs through its bases, stopping before
        // ScreenBase. Fields inherited from a class in between are therefore checked too, and the
        // null test ends the climb if ScreenBase never turns up.
        const Ref code = Ref::ToObject(*screen.code);
        // The framework's own references have defaults; the screen's code reads its own.
        for (const TypeInfo* type = &code.Type(); type && type->name != "ScreenBase"; type = type->base)
            for (const MemberInfo& member : type->members)
                if (member.IsField() && code.Get(member).Kind() == ETypeKind::HANDLE && !leftOut.contains(member.name))
                    EXPECT_TRUE(code.Get(member).Target()) << screen.path << " lacks " << member.name;
    }
}

TEST_F(CampaignRules, TheFlowsShareAnObjectThatWakesBeforeTheManager)
{
    const Handle<SceneObject> flows = &Only("OrbiqBridge")->Owner();
    for (const char* part : {"GameSceneOrbiqController", "OrbiqPrizeClaimer"})
        EXPECT_EQ(&Only(part)->Owner(), flows.Get()) << part;
    // The positions in this list stand for the order in which components wake, so the bridge must
    // come before the manager. Inactive objects are included so that neither is missed.
    const std::vector<Handle<Component>> all = Scenes::FindComponents<Component>(EInactive::INCLUDE);
    EXPECT_LT(std::ranges::find(all, Only("OrbiqBridge")), std::ranges::find(all, Only("OrbiqCampaignManager")));
}

TEST_F(CampaignRules, PopupsSortInTheirOrderOverEveryScreen)
{
    int64_t deepestScreen = 0;
    for (const Screen& screen : AllScreens())
        if (screen.path != "screens/force_update") // It ends the game, over everything.
            deepestScreen = std::max(deepestScreen, screen.Depth());

    // The level that the next popup has to clear. With the deepest screen at 100 and a first popup
    // whose canvases sort at 110 and 120, 110 clears 100 and the level becomes 120, so the lowest
    // canvas of the second popup needs at least 121.
    int64_t below = deepestScreen;
    for (const auto& [field, popup] : CampaignPopups()) {
        ASSERT_TRUE(popup) << field;
        std::vector<int64_t> orders;
        for (const Handle<Canvas>& canvas : popup->GetComponentsInChildren<Canvas>(EInactive::INCLUDE))
            orders.push_back(canvas->SortingOrder());
        ASSERT_FALSE(orders.empty()) << field;
        // The lowest canvas is compared, not the highest, since a popup with even one canvas under
        // the previous popup would be partly hidden by it.
        EXPECT_GT(std::ranges::min(orders), below) << field << " sorts under what came before it";
        below = std::ranges::max(orders);
    }
}

TEST_F(CampaignRules, EveryBoardShowsAPosterUntilItsOwnAdArrives)
{
    // Each group's material goes in once; a second group that refers to the same one fails to
    // insert. With a shared material, an ad that arrives for one board would show on the other as
    // well.
    std::set<const Object*> materials;
    const std::vector<Handle<Component>> groups = All("OrbiqInGameAdGroup");
    ASSERT_FALSE(groups.empty());
    for (const Handle<Component>& group : groups) {
        SCOPED_TRACE(group->Owner().Path());
        EXPECT_THAT((std::set<std::string>{"TestSquare", "TestLandscape"}),
                    testing::Contains(Field(group, "TextureId").ToText()));
        EXPECT_TRUE(materials.insert(Field(group, "Material").Target()).second) << "it shares its material";
        for (const Ref ad : Items(Field(group, "Ads"))) {
            const auto* face = dynamic_cast<Component*>(ad.Target());
            ASSERT_TRUE(face && face->GetComponent<MeshRenderer>());
            const Handle<Material> poster = face->GetComponent<MeshRenderer>()->GetMaterial();
            EXPECT_TRUE(poster && poster->GetTexture("_MainTex")) << face->Owner().Path() << " has no poster";
        }
    }
    for (const char* media :
         {VantrixOrbiqSDK::TestContent::DefaultImageUrl, VantrixOrbiqSDK::TestContent::DefaultVideoUrl})
        EXPECT_TRUE(ContentPack::Exists(std::string_view(media).substr(std::string_view("content://").size())))
            << media;
}

TEST_F(CampaignRules, EveryBoardShowsOnlyWhatIsFetchedForIt)
{
    // The fetched ids and the surface count are read once, before the parks are gone through, so
    // every park's boards are held to the same values.
    const Handle<Component> facade = Only("VantrixOrbiqFacade");
    std::set<std::string> fetched;
    for (const Ref id : Items(Field(facade, "_adTextureIds")))
        fetched.insert(id.ToText());
    const int64_t shownSurfaces = Field(Only("OrbiqInGameAdLoader"), "ShownSurfaceCount").Integer();

    InEveryPark([&] {
        for (const Handle<Component>& group : All("OrbiqInGameAdGroup")) {
            SCOPED_TRACE(group->Owner().Path());
            EXPECT_TRUE(fetched.contains(Field(group, "TextureId").ToText()));
            for (const Ref ad : Items(Field(group, "Ads"))) {
                auto* face = dynamic_cast<Component*>(ad.Target());
                ASSERT_TRUE(face);
                // Surface indexes start at zero, so the count itself is already out of range: with
                // a count of 3, the indexes 0, 1 and 2 pass and 3 fails.
                EXPECT_LT(Field(Ref::ToObject(*face), "SurfaceIndex").Integer(), shownSurfaces)
                    << face->Owner().Path() << " shows a surface that is never fetched";
            }
        }
    });
}

TEST_F(CampaignRules, EveryPopupCoversTheParkAndTellsWhenItHasGone)
{
    for (const auto& [field, popup] : CampaignPopups()) {
        ASSERT_TRUE(popup) << field;
        // A popup may hold several animated views, and each one needs its own backdrop and its own
        // closing events.
        const std::vector<Handle<Component>> views = All("OrbiqPopupViewAnimator", &popup->Owner());
        ASSERT_FALSE(views.empty()) << field;
        for (const Handle<Component>& view : views) {
            SCOPED_TRACE(view->Owner().Path());
            // A tap beside the card must not reach the park under it.
            EXPECT_TRUE(std::ranges::any_of(view->Owner().Children(), [](const Handle<SceneObject>& child) {
                // Only a direct child of the view qualifies. Anchors at 0 and 1 tie its box to all
                // four edges of the parent, so it stretches with the view at any screen size, and
                // its panel must really stop the press.
                const Handle<Box> box = child->GetComponent<Box>();
                const Handle<Component> panel = child->GetComponent<Panel>();
                return box && box->AnchorMin() == Vec2(0) && box->AnchorMax() == Vec2(1) && panel &&
                       CatchesPointer(panel);
            })) << "no backdrop";

            // The flows wait for these events before they show the next popup or let the park be tapped again.
            const Ref config = Field(view, "_styleConfig");
            const auto* styles =
                dynamic_cast<VantrixOrbiqSDK::OrbiqPopupViewAnimationStyleSet*>(Field(config, "StyleSet").Target());
            ASSERT_TRUE(styles);
            // The clips depend on the style that this view is configured with, so the same lookup
            // by style is made here, and only that style's clips are checked.
            const Handle<AnimationSet> clips = styles->GetAnimationController(
                *Field(config, "Style").As<VantrixOrbiqSDK::OrbiqPopupViewAnimationStyle>());
            ASSERT_TRUE(clips);
            for (const auto& [name, event] : {std::pair("show", "Anim_OnShown"), std::pair("hide", "Anim_OnHidden")}) {
                const AnimationClip* clip = clips->FindClip(name);
                ASSERT_TRUE(clip) << name;
                // An event that fires too early would let the flow go on while the popup is still
                // moving. The tolerance of a thousandth absorbs float rounding: in a clip of
                // length 0.5, an event at 0.4995 passes and one at 0.45 fails.
                EXPECT_TRUE(std::ranges::any_of(clip->Events(),
                                                [&](const AnimationClip::Event& end) {
                                                    return end.method == event && end.time >= clip->Length() - 1e-3f;
                                                }))
                    << name << " does not end in " << event;
            }
        }
    }
}

} // namespace
