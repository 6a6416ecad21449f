#pragma once

#include "campaign/client/Enumerations.h"

namespace VantrixOrbiqSDK {

/// Marks a field whose text is a key of the `TextBible`'s table, rather than of the game's:
/// `type.Field("textKey", &AutoTranslator::textKey).Mark(TranslationKey())`. The content rules check every key that
/// content gives such a field against the table that the scene's `TextBible` names.
struct TranslationKey : Marker {};

/// The SDK's fixed texts: a CSV table with a row for each key and a column for each language.
class TextBible : public Component {
public:
    static void Describe(Type<TextBible>& type);

    /// The table in use. One that has not woken yet is found and loaded.
    static Handle<TextBible> instance();

    static bool SetLanguage(const std::string& language);
    static bool IsLanguageAvailable(const std::string& language);

    /// An unknown language or key is logged and gives the empty text. Without a loaded table there is no current
    /// language, and a look-up by key alone throws.
    static std::string GetTranslation(const std::string& key);
    static std::string GetTranslation(const std::string& language, const std::string& key);

    static std::string GetResponseCodeTranslation(OrbiqConnectResponseCode responseCode);
    /// "E_BUSY_TRY_AGAIN" for `EBusyTryAgain`.
    static std::string GetResponseCodeTranslationKey(OrbiqConnectResponseCode responseCode);

protected:
    void Created() override;
    virtual void EnsureInit();
    virtual void Init();
    /// None without a table file.
    virtual std::vector<std::string> GetRows() const;

private:
    void ReadRow(const std::vector<std::string>& header, const std::vector<std::string>& cells);

    inline static Handle<TextBible> InternalInstance;

    /// The table's path in the content pack.
    std::string _translationCSV;
    std::map<std::string, std::map<std::string, std::string>> _translations;
    std::string _currentLanguage;
    bool _initialized = false;
};

} // namespace VantrixOrbiqSDK
