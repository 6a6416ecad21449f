#pragma once

#include "engine/lifecycle/flow/JobCounter.h"
#include "engine/ui/localisation/LocalisationNode.h"
#include "engine/ui/localisation/SystemLanguage.h"

namespace BrellowEngine {

/// The game's texts and the language that they are read in: a forced one, else the device's, else the default.
/// Remote patches are laid over the table for the rest of the run.
class LocalisationFacade : public LocalisationNode {
public:
    static constexpr std::string_view SAVE_KEY_FORCE_LANGUAGE = "LFFL";
    static constexpr std::string_view INVALID_STRING = "INVALID";
    static constexpr std::string_view DEBUG_STRING = "loc_QA";
    inline static bool DO_DEBUG = true;
    inline static bool SHOW_DEBUG_STRING = false;

    /// Made, and its table loaded, on first use.
    static Handle<LocalisationFacade> Instance();

    void Initialise(Json table);
    void Reinitialize() { Initialise(_localisationTable); }

    const std::string& language() const { return _language; }
    /// Refuses a code that is not available.
    void language(std::string_view code);
    const std::vector<std::string>& availableLanguages() const;
    static std::string _pDefaultLanguage();
    /// Kept across restarts. Empty goes back to the device's language.
    void ForceLanguage(std::string_view language);

    /// A forced language overrides the argument of both.
    static std::string GetLanguageCode(SystemLanguage language);
    static std::string GetLanguageCode(std::string_view languageString);

    static bool _pIsRightToLeftLanguage() { return false; }
    static std::string FixRightToLeftText(std::string textIn, int /*maxCharsPerLine*/, bool /*isIgnoreNumbers*/)
    {
        return textIn;
    }

    /// Patches take effect together, when the last job ends.
    void BeginPatches() { BeginPatchJob(); }
    void EndPatches() { EndPatchJob(); }
    void BeginPatchJob() { _patchJobs.BeginJob(); }
    void EndPatchJob() { _patchJobs.EndJob(); }
    void ApplyPatch(const Json& patchData);

    void AddDebugMenu();
    void RefreshDebugMenu();
    void ToggleLocalisationNodes() { SHOW_DEBUG_STRING = !SHOW_DEBUG_STRING; }

    /// The language or the table has changed.
    inline static Event<> _pOnTextRefresh;

private:
    static constexpr std::array<std::string_view, 2> _sDefaultLanguages{"EN", "EN_UK"};

    LocalisationFacade() = default;

    bool IsAvailable(std::string_view code) const;
    void SetLanguage(std::string_view code);
    void SetDefaultLanguage() const;
    void ApplyPatchData();
    static void SendTextRefreshEvent() { _pOnTextRefresh.Raise(); }

    inline static Handle<LocalisationFacade> _instance;
    inline static bool _sIsDebugMenuAdded = false;
    inline static Json _localisationTable;
    inline static Json _localisationPatchData;
    inline static std::string _defaultLanguage;

    JobCounter _patchJobs{Callback<>(this, &LocalisationFacade::ApplyPatchData)};
    std::string _language;
    mutable std::optional<std::vector<std::string>> _cachedAvailableLanguages;
};

} // namespace BrellowEngine
