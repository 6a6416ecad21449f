/*
 * Shows notices by instantiating templates from the content pack and keeping the copies across
 * scene loads. If the pack lacks a template, the call shows nothing.
 */
#include "app/Notices.h"

#include "game/Prelude.h"
#include "platform/content/Resources.h"
#include "platform/ui/Label.h"

namespace Velmor::Notices {
namespace {

/// A content pack may do without these.
Handle<SceneObject> Show(std::string_view path)
{
    const Handle<SceneObject> original = Resources::Load<SceneObject>(path);
    if (!original)
        return nullptr;
    const Handle<SceneObject> notice = Instantiate(original);
    notice->KeepAcrossScenes();
    return notice;
}

} // namespace

void ShowMessage(const std::string& text)
{
    if (const Handle<SceneObject> notice = Show("screens/app/message"))
        notice->GetComponentInChildren<Label>()->SetText(text);
}

void ShowPaused(bool paused)
{
    // Made at the first pause and then reused, so a call with false before any pause creates
    // nothing.
    static Handle<SceneObject> veil;
    if (paused && !veil)
        veil = Show("screens/app/paused");
    if (veil)
        veil->SetActive(paused);
}

} // namespace Velmor::Notices
