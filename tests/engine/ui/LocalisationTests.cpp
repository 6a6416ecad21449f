/*
 * Checks how a text key becomes the text on a label. Texts come from several files in the content
 * pack, are looked up in the current language and may fall back to English; patches can replace
 * them while labels are showing. The facade takes its first language from the device unless one
 * was forced, so tests set the device's language before they ask for the facade. Labels follow
 * each change of language or patch, and show the key itself when no text is found.
 */
#include "engine/ui/localisation/LocalisationFacade.h"
#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "engine/ui/localisation/TextSources.h"
#include "platform/base/DevelopmentChecks.h"
#include "platform/content/ContentPack.h"
#include "platform/device/Device.h"
#include "platform/ui/Label.h"
#include "tests/engine/ui/UiWorld.h"
#include "tests/support/Restarts.h"
#include "tools/debug/menu/BrellowDebugMenuManager.h"

using namespace BrellowEngine;
using testing::IsEmpty;

namespace {

// Provides the files before asking for the instance, so the tests can read the texts without a
// load call of their own. The gaps matter: T_MENU.BACK has no German text and T_GERMAN no English
// one.
Handle<LocalisationFacade> WithTexts()
{
    ContentPack::Provide("text/test_a.yaml", "T_HELLO: {en: Hello, de: Hallo}\nT_MENU.BACK: {en: Back}");
    ContentPack::Provide("text/test_b.yaml", "T_RICH: {en: '<blue>Reef</blue>'}\nT_GERMAN: {de: Nur}");
    return LocalisationFacade::Instance();
}

TEST_F(UiTest, ThePacksTextsLoadWithoutFault)
{
    LoadLocalisationTable();
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(UiTest, TextsOfSeveralFilesFallBackFromLanguageToDefault)
{
    Device::Description().language = "de";
    ContentPack::Provide("text/test_c.yaml", "T_HELLO: {en: Twice}");
    const Handle<LocalisationFacade> texts = WithTexts();
    // The English text given twice is reported, but the German one beside it still loads.
    EXPECT_TRUE(log.Has("T_HELLO is given twice"));
    EXPECT_EQ(texts->GetString("T_HELLO"), "Hallo");
    // A slash in the key works like the dot in the file, and the missing German text falls back to
    // English.
    EXPECT_EQ(texts->GetString("T_MENU/BACK"), "Back");
    EXPECT_EQ(texts->GetString("T_NONE"), "");

    // An unknown language is ignored and the current one stays.
    texts->language("XX");
    EXPECT_EQ(texts->language(), "DE");
    texts->language("EN");
    // Three kinds of absence read differently: an unknown key gives an empty string here, a known
    // key without a usable text gives INVALID, and the project's facade below returns the key
    // itself.
    EXPECT_EQ(texts->GetString("T_GERMAN"), "INVALID");

    LoadScene("- {name: Colours, UIData: {_areaTextColour: 1479B8}}");
    // The scene supplies the colour for the blue tag, which turns into bold text in that colour
    // with full opacity, FF, added.
    EXPECT_EQ(ProjectLocalisationFacade::GetLocalisedText("T_RICH"), "<b><#1479B8FF>Reef</color></b>");
    EXPECT_EQ(ProjectLocalisationFacade::GetLocalisedText("T_NONE"), "T_NONE");

    // A region is dropped in de_AT but kept in ES_MX, and es_ar becomes a code of its own. An
    // unknown language gives EN, while an empty name stays empty.
    for (auto [name, code] :
         {std::pair{"de_AT", "DE"}, {"ES_MX", "ES_MX"}, {"es_ar", "AR"}, {"zh-Hans", "ZH-TW"}, {"tlh", "EN"}, {"", ""}})
        EXPECT_EQ(LocalisationFacade::GetLanguageCode(name), code);
}

TEST_F(UiTest, PatchesReachLabelsTogetherAndWrongShapesReadAsAbsent)
{
    Device::Description().language = "en";
    const Handle<LocalisationFacade> texts = WithTexts();
    LoadScene("- {name: Title, Label: , BrellowTextLocalize: T_HELLO}");
    // Between begin and end the label keeps its old text, so it goes from Hello straight to Ahoy
    // and never shows Hi. The later patch wins for the same key.
    texts->BeginPatches();
    texts->ApplyPatch(Json::Parse("{'localisation': {'T_HELLO': {'EN': 'Hi'}}}"));
    texts->ApplyPatch(Json::Parse("{'localisation': {'T_HELLO': {'EN': 'Ahoy'}}}"));
    EXPECT_EQ(Find<Label>()->Text(), "Hello");
    texts->EndPatches();
    EXPECT_EQ(Find<Label>()->Text(), "Ahoy");
    // The patches changed only the English text, so the German one is still the file's.
    texts->ForceLanguage("DE");
    EXPECT_EQ(Find<Label>()->Text(), "Hallo");

    texts->ApplyPatch(Json::Parse("{'localisation': 5}"));
    // A value of the wrong shape removes what was there instead of being skipped: the label loses
    // Hallo and shows its key, and the list of languages becomes empty.
    texts->ApplyPatch(Json::Parse("{'localisation': {'T_HELLO': [1], 'T_MENU': 'x', 'Languages': {'list': 3}}}"));
    EXPECT_EQ(Find<Label>()->Text(), "T_HELLO");
    EXPECT_EQ(texts->GetString("T_MENU.BACK"), "");
    EXPECT_THAT(texts->availableLanguages(), IsEmpty());
}

// While developing, the first label to show a key for want of its text says so, once a run, with its object and the
// line that gives the key; the shipped game shows the key as it always has, and says nothing.
TEST_F(UiTest, ALabelWithoutItsTextSaysSoOnceWhileDeveloping)
{
    Device::Description().language = "en";
    const Handle<LocalisationFacade> texts = WithTexts();
    LoadScene(R"(
- {name: Gate, children: [{name: Sign, Label: , BrellowTextLocalize: T_WELCOME}]}
- {name: Board, Label: , BrellowTextLocalize: {key: T_WELCOME}}
- {name: Title, Label: , BrellowTextLocalize: T_HELLO}
)");
    // This makes the labels look up their texts again. With two labels lacking T_WELCOME, that is
    // several chances to warn, yet the count stays at 1.
    texts->ForceLanguage("DE");
    EXPECT_EQ(UiWorld::Named<Label>("Board")->Text(), "T_WELCOME");
    EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr(
                                    "there is no text T_WELCOME, which the label at 'Gate/Sign' (written in "
                                    "scenes/Test1.yaml:2) asks for: it shows the key")));
    EXPECT_EQ(log.Count("there is no text"), 1);

    DevelopmentChecks::Set(false);
    LoadScene("- {name: Farewell, Label: , BrellowTextLocalize: T_FAREWELL}");
    DevelopmentChecks::Set(true);
    EXPECT_EQ(UiWorld::Named<Label>("Farewell")->Text(), "T_FAREWELL");
    EXPECT_EQ(log.Count("there is no text"), 1);
}

// Each run builds its own world over the same folder, which is why this is a plain test without
// the usual fixture.
TEST(Localisation, AForcedLanguageSurvivesARestart)
{
    Restarts restarts;
    restarts.Run([&] {
        UiWorld world(restarts.Folder());
        WithTexts()->ForceLanguage("DE");
    });
    restarts.Run([&] {
        UiWorld world(restarts.Folder());
        // The device now says English, so the DE in the menu can only come from the first run.
        Device::Description().language = "en";
        const Handle<LocalisationFacade> texts = WithTexts();
        texts->AddDebugMenu();
        texts->RefreshDebugMenu();
        EXPECT_EQ(BrellowDebugMenuManager::FindRootDebugMenu("LOCALISATION FACADE")->_pInfoText(), "Lang: DE");
        // An empty name lifts the forcing and returns to the device's language.
        texts->ForceLanguage("");
        EXPECT_EQ(texts->language(), "EN");
    });
}

} // namespace
