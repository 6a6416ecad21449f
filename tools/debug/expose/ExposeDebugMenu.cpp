#include "tools/debug/expose/ExposeDebugMenu.h"

#include "engine/lifecycle/expose/ExposePrefs.h"
#include "platform/storage/Store.h"
#include "tools/debug/expose/ExposeIMGUI.h"

namespace BrellowEngine {

namespace {

constexpr const char* RESTORE_SLOT = "0";

}

ExposeDebugMenuBase::ExposeDebugMenuBase(Expose::Kind kind, std::string exposeSystemId, std::string objectName,
                                         GetObject getObject, std::string objectSaveKey, int saveSlotCount)
    : BrellowDebugMenu(objectName),
      _kind(kind),
      _exposeSystemId(std::move(exposeSystemId)),
      _objectName(std::move(objectName)),
      _objectKey(std::move(objectSaveKey)),
      _getObject(std::move(getObject))
{
    DrawObjectOn(*this);
    if (saveSlotCount <= 0 || _objectKey.empty())
        return;

    Save(RESTORE_SLOT, false);
    AddButton("Restore", {this, [this] { Load(RESTORE_SLOT, true); }});
    if (Store::Has(LastSlotKey()))
        Load(Store::GetString(LastSlotKey()), false);
    for (int slot = 1; slot <= saveSlotCount; ++slot)
        AddSlotPage(std::to_string(slot));
}

void ExposeDebugMenuBase::DrawObjectOn(BrellowDebugMenu& page)
{
    const auto draw = [this](const Rect&, const GuiStyle&) {
        ExposeIMGUI::BuildObjectUI(_kind, _objectName, _getObject(), ExposeUI::DEFAULT_MAX_DEPTH);
    };
    page.AddInfoAreaFunction({this, draw});
}

void ExposeDebugMenuBase::AddSlotPage(const std::string& slotId)
{
    const auto page = std::make_shared<BrellowDebugMenu>("Slot " + slotId);
    DrawObjectOn(*page);
    page->AddButton("LOAD", {this, [this, slotId] { Load(slotId, true); }});
    page->AddButton("SAVE", {this, [this, slotId] { Save(slotId, true); }});
    AddButton(page);
}

void ExposeDebugMenuBase::Load(const std::string& slotId, bool isByUser)
{
    ExposePrefs::LoadObject(SlotRootKey(slotId), _getObject());
    if (isByUser)
        Store::SetString(LastSlotKey(), slotId);
}

void ExposeDebugMenuBase::Save(const std::string& slotId, bool isByUser)
{
    ExposePrefs::SaveObject(SlotRootKey(slotId), _getObject());
    if (isByUser)
        Store::SetString(LastSlotKey(), slotId);
}

std::string ExposeDebugMenuBase::LastSlotKey() const
{
    return fmt::format("EXDM_{0}_SLOT", _objectKey);
}

std::string ExposeDebugMenuBase::SlotRootKey(const std::string& slotId) const
{
    return fmt::format("{0}_{1}", _objectKey, slotId);
}

} // namespace BrellowEngine
