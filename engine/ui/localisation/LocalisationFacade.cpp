/*
 * Builds the text table on first use, settles the language and raises the refresh event when texts
 * or language change. Initialise, which ForceLanguage runs again, takes the texts from the table,
 * lays the patches over them, and then picks the default and the current language. Patches gather
 * in one static object that is merged in when the last patch job ends. The list of languages is
 * cached from the merged tree, so code that replaces the tree must clear the cache before the list
 * is read again.
 */
#include "engine/ui/localisation/LocalisationFacade.h"

#include "engine/core/json/JsonExtensions.h"
#include "engine/lifecycle/singletons/Facades.h"
#include "engine/ui/localisation/TextSources.h"
#include "platform/base/Text.h"
#include "platform/storage/Store.h"
#include "tools/debug/menu/BrellowDebugMenu.h"
#include "tools/debug/menu/BrellowDebugMenuManager.h"

namespace BrellowEngine {

namespace {

constexpr std::string_view DEBUG_MENU_NAME = "LOCALISATION FACADE";

void Trace(std::string_view line)
{
    if (LocalisationFacade::DO_DEBUG)
        Log::Info("LocalisationFacade: {}", line);
}

std::string ForcedLanguage()
{
    return Store::GetString(LocalisationFacade::SAVE_KEY_FORCE_LANGUAGE);
}

// The table and each patch keep their texts under the same "localisation" object, so both are
// unwrapped here.
Json TextsOf(const Json& table)
{
    return Extensions::TryGet(table, "localisation", Json::Kind::Object);
}

/// Empty for a language without a code of its own.
std::string_view CodeOf(SystemLanguage language)
{
    using enum SystemLanguage;
    // The three Chinese values share one code. English has no entry, so it comes out empty and
    // GetLanguageCode answers with the default language.
    static const std::unordered_map<SystemLanguage, std::string_view> codes{{Arabic, "AR"},
                                                                            {Chinese, "ZH-TW"},
                                                                            {ChineseSimplified, "ZH-TW"},
                                                                            {ChineseTraditional, "ZH-TW"},
                                                                            {Czech, "CS"},
                                                                            {Danish, "DA"},
                                                                            {Dutch, "NL"},
                                                                            {Finnish, "FI"},
                                                                            {French, "FR"},
                                                                            {German, "DE"},
                                                                            {Greek, "EL"},
                                                                            {Hungarian, "HU"},
                                                                            {Italian, "IT"},
                                                                            {Japanese, "ja-JP"},
                                                                            {Korean, "KO"},
                                                                            {Norwegian, "NB"},
                                                                            {Polish, "PL"},
                                                                            {Portuguese, "pt-BR"},
                                                                            {Romanian, "RO"},
                                                                            {Russian, "RU"},
                                                                            {SerboCroatian, "HR"},
                                                                            {Spanish, "ES"},
                                                                            {Swedish, "SV"},
                                                                            {Turkish, "TR"},
                                                                            {Ukrainian, "UA"}};
    const auto found = codes.find(language);
    return found == codes.end() ? "" : found->second;
}

/// The same for a name such as "de_AT".
std::string_view CodeOf(std::string_view localeName)
{
    // One table code and the lower-case names that lead to it.
    struct Spellings {
        std::string_view code;
        std::vector<std::string_view> names;
    };
    // clang-format off
    static const Spellings table[] = {
        {"ZH-TW", {"zh", "zh-cn", "zh-tw", "zhcn", "zhtw", "zhsi", "zhhans", "zhhant", "zh-hans", "zh-hant"}},
        {"DE", {"de", "deu", "ger", "gem", "gmh", "goh", "gsw", "nds"}},
        {"NL", {"nl", "nld", "dut", "dum"}}, {"EL", {"el", "ell", "gre"}}, {"FR", {"fr", "fra", "fre"}},
        {"ES", {"es", "spa", "lad"}}, {"NB", {"nb", "no", "nn"}}, {"IT", {"it", "ita"}}, {"DA", {"da", "dan"}},
        {"JA", {"ja", "jp"}}, {"ja-JP", {"ja-jp"}}, {"PT", {"pt", "por"}}, {"pt-BR", {"pt-br"}},
        {"KO", {"ko"}}, {"PL", {"pl"}}, {"CS", {"cs"}}, {"TR", {"tr"}}, {"AE", {"ae"}}, {"RU", {"ru"}}, {"SV", {"sv"}},
        {"HU", {"hu"}}, {"BP", {"bp"}}, {"HR", {"hr"}}, {"UA", {"ua"}}, {"FI", {"fi"}}, {"AR", {"ar"}}, {"RO", {"ro"}},
        {"HI", {"hi"}},
    };
    // clang-format on

    const std::vector<std::string> parts = Text::Split(Text::ToLower(localeName), '_');
    // Only '_' separates a region. "es_MX" becomes "es" and "mx" and gives "ES_MX"; "de_AT" gives
    // "DE", its region unused; "pt-BR" stays in one piece and matches the row for "pt-br".
    const std::string region = parts.size() > 1 ? parts[1] : "";
    for (const auto& [code, names] : table) {
        if (std::ranges::count(names, parts[0]) == 0)
            continue;
        if (code == "ES" && region == "ar")
            return "AR";
        return code == "ES" && region == "mx" ? "ES_MX" : code;
    }
    // An empty view tells the caller that no row has the name, and GetLanguageCode then takes the
    // default.
    return {};
}

} // namespace

// The pointer is set before Initialise runs, because Initialise can raise the refresh event. A
// label that answers it calls Instance() again, and must get this object back instead of starting
// a second load.
Handle<LocalisationFacade> LocalisationFacade::Instance()
{
    if (!_instance) {
        static LocalisationFacade facade;
        _instance = &facade;
        Facades<LocalisationFacade>::Register(_instance);
        facade.Initialise(LoadLocalisationTable());
    }
    return _instance;
}

// Runs for the first load and for every Reinitialize, so it must cope with patches and a default
// that are there already: both are static and outlast the call.
void LocalisationFacade::Initialise(Json table)
{
    // Reinitialize passes this same static. The parameter is taken by value, so it is a separate
    // Json object that is moved in here.
    _localisationTable = std::move(table);
    _localisation = TextsOf(_localisationTable);
    _cachedAvailableLanguages.reset();
    // The line above has replaced the merged tree by the bare table, so patches received earlier
    // are laid over it again. Without any patch this does nothing.
    ApplyPatchData();
    if (_defaultLanguage.empty())
        SetDefaultLanguage();
    Trace(fmt::format("Default language code [{}].", _pDefaultLanguage()));
    Log::Warning("[LocalisationFacade] Locale plugin not found!");
    // Comes last, since a changed language raises the refresh event and the listeners then read
    // the finished texts. It goes past the check in language(), so a device language that is not
    // in the list can become current; GetString then falls back to the default, text by text.
    SetLanguage(GetLanguageCode(DeviceLanguage()));
}

// Languages

const std::vector<std::string>& LocalisationFacade::availableLanguages() const
{
    // An unset cache means that the list has not been read; an empty vector means that it was read
    // and is missing or no string. "EN|DE" gives "EN" and "DE".
    if (!_cachedAvailableLanguages) {
        const Json list = Extensions::JsonAtPath(_localisation, "Languages/list");
        _cachedAvailableLanguages = list.IsString() ? Text::Split(list.AsString(), '|') : std::vector<std::string>();
    }
    return *_cachedAvailableLanguages;
}

bool LocalisationFacade::IsAvailable(std::string_view code) const
{
    return std::ranges::count(availableLanguages(), code) > 0;
}

std::string LocalisationFacade::_pDefaultLanguage()
{
    // Until a default has been chosen, the first candidate, "EN", stands in.
    return _defaultLanguage.empty() ? std::string(_sDefaultLanguages.front()) : _defaultLanguage;
}

// Takes the first candidate in the list, so "EN" wins over "EN_UK" when both are available. When
// neither is, the earlier choice stays. It can be const because _defaultLanguage is static.
void LocalisationFacade::SetDefaultLanguage() const
{
    for (const std::string_view code : _sDefaultLanguages) {
        if (IsAvailable(code)) {
            Log::Info("[LocalisationFacade] Setting default language to '{}'", code);
            _defaultLanguage = code;
            return;
        }
    }
    Log::Warning("[LocalisationFacade] Failed to set a valid default language");
}

void LocalisationFacade::language(std::string_view code)
{
    if (IsAvailable(code))
        SetLanguage(code);
    else
        Trace(fmt::format("Cannot set language to '{}' because it is not in available list of languages", code));
}

void LocalisationFacade::SetLanguage(std::string_view code)
{
    // Setting the current code again raises no event, so labels are not refilled for nothing.
    if (code == _language)
        return;
    _language = code;
    SendTextRefreshEvent();
}

// The store is written before Reinitialize, which ends in GetLanguageCode and reads the forced
// language from there. Forcing "DE" stores it, finds the row for "de" and makes "DE" current,
// whatever the device says.
void LocalisationFacade::ForceLanguage(std::string_view language)
{
    if (language.empty())
        Store::Delete(SAVE_KEY_FORCE_LANGUAGE);
    else
        Store::SetString(SAVE_KEY_FORCE_LANGUAGE, language);
    Store::Flush();
    Reinitialize();
}

std::string LocalisationFacade::GetLanguageCode(SystemLanguage language)
{
    // The forced name goes through the other overload, so that it is turned into a table code like
    // any other name.
    if (const std::string forced = ForcedLanguage(); !forced.empty())
        return GetLanguageCode(forced);
    if (const std::string_view code = CodeOf(language); !code.empty())
        return std::string(code);

    if (language == SystemLanguage::Unknown)
        Log::Warning("[LocalisationFacade] GetLanguageCode: Unknown system language");
    Log::Warning("[LocalisationFacade] GetLanguageCode: Unexpected system language: {}", EnumName(language));
    return _pDefaultLanguage();
}

std::string LocalisationFacade::GetLanguageCode(std::string_view languageString)
{
    const std::string forced = ForcedLanguage();
    const std::string_view name = forced.empty() ? languageString : forced;
    // Empty only when nothing is forced and the argument is empty too. A name that is given but
    // not known yields the default instead.
    if (name.empty())
        return {};

    Trace(fmt::format("Language code received [{}]", name));
    std::string code(CodeOf(name));
    if (code.empty())
        code = _pDefaultLanguage();
    Trace(fmt::format("Language code returned [{}]", code));
    return code;
}

// Patches

void LocalisationFacade::ApplyPatch(const Json& patchData)
{
    // Leaves before a job has begun, so that the calls to begin and end stay paired.
    if (!patchData.IsObject())
        return;
    // The patch has a job of its own. Applied alone, it takes effect at EndPatchJob below; between
    // BeginPatches and EndPatches it waits for the outer job.
    BeginPatchJob();
    if (!_localisationPatchData)
        _localisationPatchData = Json::Object();
    // Successive patches add up in one object, which Initialise can lay over the table again
    // later.
    if (const Json texts = TextsOf(patchData))
        _localisationPatchData = Extensions::MergeJsonObjects(_localisationPatchData, texts);
    EndPatchJob();
}

// Runs when the last patch job ends, and within Initialise. With no patch data it leaves the texts
// alone and raises no event.
void LocalisationFacade::ApplyPatchData()
{
    if (!_localisationPatchData)
        return;
    _localisation =
        Extensions::MergeJsonObjects(_localisation ? _localisation : Json::Object(), _localisationPatchData);
    // A patch may bring its own list of languages. The cache is dropped before SetDefaultLanguage,
    // which would otherwise choose from the old list.
    _cachedAvailableLanguages.reset();
    SetDefaultLanguage();
    SendTextRefreshEvent();
}

// The debug page

void LocalisationFacade::AddDebugMenu()
{
    // Sets the flag and reads its old value in one step, so a second call adds no second page.
    if (std::exchange(_sIsDebugMenuAdded, true))
        return;

    const auto languages = std::make_shared<BrellowDebugMenu>("LANGUAGES");
    languages->AddButton("System", {this, [this] { ForceLanguage(""); }});
    // The code is captured by copy: ForceLanguage leads to Initialise, which clears the cached
    // vector that this reference points into.
    for (const std::string& code : availableLanguages())
        languages->AddButton(code, {this, [this, code] { ForceLanguage(code); }});

    const auto page = std::make_shared<BrellowDebugMenu>(std::string(DEBUG_MENU_NAME));
    page->AddButton([] { return SHOW_DEBUG_STRING ? "SHOW TEXT" : "SHOW DEBUG"; },
                    {this, &LocalisationFacade::ToggleLocalisationNodes});
    page->AddButton(languages);
    page->AddInfoTextFunction({this, [this] { return "Lang: " + _language; }});
    BrellowDebugMenuManager::RegisterRootDebugMenu(page);
}

// The language buttons are made once, from the list as it was then, so the page has to be rebuilt
// to show a changed list. A page that was never added stays that way.
void LocalisationFacade::RefreshDebugMenu()
{
    if (!std::exchange(_sIsDebugMenuAdded, false))
        return;
    BrellowDebugMenuManager::UnregisterRootDebugMenu(DEBUG_MENU_NAME);
    AddDebugMenu();
}

} // namespace BrellowEngine
