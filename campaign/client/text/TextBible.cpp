/*
 * Loads a CSV table into a map from language to key to text, and answers static look-ups from one
 * shared component. The load starts from `instance()` or from `Created`, whichever comes first,
 * and `_initialized` keeps a loaded table from being read again. `Init` takes language names from
 * the first row and passes the later rows to `ReadRow`. Look-ups by key alone also need
 * `_currentLanguage`, which is set only when the load succeeds.
 */
#include "campaign/client/text/TextBible.h"

#include "campaign/client/Arguments.h"
#include "campaign/client/text/CSVUtils.h"
#include "campaign/client/text/StringUtils.h"
#include "platform/base/Text.h"
#include "platform/content/Resources.h"
#include "platform/scene/Scenes.h"

namespace VantrixOrbiqSDK {

void TextBible::Describe(Type<TextBible>& type)
{
    type.Field("_translationCSV", &TextBible::_translationCSV);
}

Handle<TextBible> TextBible::instance()
{
    if (!InternalInstance) {
        InternalInstance = Scenes::FindComponent<TextBible>();
        // `Created` may not have run yet on a component found this way, so the table is loaded
        // here before anyone uses it.
        if (InternalInstance)
            InternalInstance->EnsureInit();
    }
    return InternalInstance;
}

bool TextBible::SetLanguage(const std::string& language)
{
    // This check also fails when there is no instance, so the assignment below always has one to
    // write to.
    if (!IsLanguageAvailable(language)) {
        Log::Error("L10n: Invalid language: {0}", language);
        return false;
    }
    instance()->_currentLanguage = language;
    return true;
}

bool TextBible::IsLanguageAvailable(const std::string& language)
{
    return instance() && instance()->_translations.contains(language);
}

std::string TextBible::GetTranslation(const std::string& key)
{
    RequireArgument(instance() && instance()->_initialized, "language");
    return GetTranslation(instance()->_currentLanguage, key);
}

std::string TextBible::GetTranslation(const std::string& language, const std::string& key)
{
    if (!IsLanguageAvailable(language)) {
        Log::Error("L10n: Invalid language: {0}", language);
        return {};
    }
    const auto& texts = instance()->_translations.at(language);
    const auto text = texts.find(key);
    if (text == texts.end()) {
        Log::Error("L10n: Invalid translation key: {0}", key);
        return {};
    }
    return text->second;
}

std::string TextBible::GetResponseCodeTranslation(OrbiqConnectResponseCode responseCode)
{
    return GetTranslation(GetResponseCodeTranslationKey(responseCode));
}

std::string TextBible::GetResponseCodeTranslationKey(OrbiqConnectResponseCode responseCode)
{
    using namespace StringUtils;
    // The flag splits every capital, so table keys must follow that spelling: a name such as
    // `ESDKError` would need the key "E_S_D_K_ERROR".
    return Text::ToUpper(ToSnakeCase(EnumName(responseCode), ToSnakeCaseFlags::SeparateConsecutiveUppercase));
}

void TextBible::Created()
{
    // The first component keeps the shared place. Another one created while it is held loads its
    // own table, but the static look-ups don't read it.
    if (!InternalInstance)
        InternalInstance = this;
    EnsureInit();
}

void TextBible::EnsureInit()
{
    if (!_initialized)
        Init();
}

void TextBible::Init()
{
    const std::vector<std::string> rows = GetRows();
    if (rows.empty()) {
        Log::Warning("_translationCSV not set.");
        return;
    }
    // The header is cut at plain commas without quote handling, and its first cell only heads the
    // key column, so one language needs two cells.
    const std::vector<std::string> header = Text::Split(rows.front(), ',');
    if (header.size() < 2) {
        Log::Warning("TextBible: Missing languages.");
        return;
    }

    for (size_t row = 1; row < rows.size(); ++row)
        if (const auto cells = CSVUtils::SplitRow(rows[row]); !cells.empty())
            ReadRow(header, cells);
    // The first language column is the default: "key,en,de" starts in "en".
    _currentLanguage = header[1];
    _initialized = true;
}

std::vector<std::string> TextBible::GetRows() const
{
    const OptionalText table = _translationCSV.empty() ? std::nullopt : Resources::LoadText(_translationCSV);
    if (!table)
        return {};
    // Newlines are unified first, or a CR would stay on the last language's name. Rows are cut
    // before quotes are read, so a cell can't hold a real line break and writes `\n` instead.
    return Text::Split(StringUtils::SimplifyNewlines(Text::WithoutByteOrderMark(*table)), '\n');
}

void TextBible::ReadRow(const std::vector<std::string>& header, const std::vector<std::string>& cells)
{
    const std::string& key = cells.front();
    for (size_t column = 1; column < header.size(); ++column) {
        // Creates the language at its first row, so a table with a header alone offers none. A
        // repeated key takes the later row's text.
        std::string& text = _translations[header[column]][key];
        if (column < cells.size()) {
            text = Text::Replace(cells[column], "\\n", "\n");
        } else {
            // Under "key,en,de" the row "ok,Yes" stores "de: Missing ok", so the gap is visible on
            // screen. A cell that is present but empty is kept as empty text.
            text = header[column] + ": Missing " + key;
            Log::Error("L10n: {0}", text);
        }
    }
}

} // namespace VantrixOrbiqSDK
