/*
 * Turns a list into one text at each facade save and fills it again from that text at each facade
 * load. The derived list supplies the item texts and the parsing; the flow here joins, splits and
 * calls them, and writes nothing before a first load.
 */
#include "engine/savedata/SaveDataList.h"

namespace BrellowEngine {

SaveDataListBase::SaveDataListBase(std::string_view key, SaveDataGroupRef group, char separator,
                                   std::string_view nullStr)
    : _saveDataString(key, SaveDataFacade::GetString, SaveDataFacade::SetString, "", std::move(group)),
      _itemSeparator(separator),
      _nullStr(nullStr),
      _onLoaded(SaveDataFacade::_pOnLoaded.Subscribe([this] { LoadList(); })),
      _onSave(SaveDataFacade::_pOnSave.Subscribe([this] { SaveList(); }))
{}

void SaveDataListBase::LoadIfFacadeHasLoaded()
{
    if (SaveDataFacade::_pHasLoaded())
        LoadList();
}

void SaveDataListBase::Delete()
{
    Clear();
    _saveDataString.Delete();
}

void SaveDataListBase::SaveList()
{
    // The app can close before its first frame, when the stored items have not been read yet.
    if (!_hasLoaded)
        return;
    std::string text;
    for (const std::string& item : ItemTexts())
        text += item + _itemSeparator;
    _saveDataString._pValue(text);
}

void SaveDataListBase::LoadList()
{
    Clear();
    const auto pieces = Text::Split(_saveDataString._pValue(), _itemSeparator);
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The empty piece after the last separator is skipped. In a list of int, 1;x;3; gives
        // three items: 1, the zero value that LoadItem adds for x, and 3.
        if (!pieces[i].empty() && !LoadItem(pieces[i]))
            Log::Error("[SaveDataList] LoadList: Failed to parse item {}: {}", i, pieces[i]);
    }
    _hasLoaded = true;
}

} // namespace BrellowEngine
