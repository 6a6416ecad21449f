/*
 * Helpers for filling popups. Label text ends in `SetRichText`, with `SetText` escaping it first,
 * and the functions that take a handle skip an empty one, so a layout can omit parts.
 */
#include "campaign/presentation/Presentation.h"

#include "campaign/client/connection/OrbiqConnectInternal.h"
#include "campaign/client/text/DateTimeUtils.h"
#include "platform/base/Text.h"
#include "platform/ui/Label.h"
#include "platform/ui/text/RichText.h"

namespace VantrixOrbiqSDK {
namespace {

/// Some two lines of a popup's text.
constexpr size_t LongestTextInASentence = 80;

} // namespace

bool IsPortrait()
{
    return OrbiqConnect::instance()->orientation() == OrbiqPresentationOrientation::Portrait;
}

void SetText(Handle<Label> label, std::string_view text)
{
    SetRichText(label, RichText::Escape(text));
}

void SetRichText(Handle<Label> label, std::string_view text)
{
    if (!label)
        return;
    label->SetEllipsis(true);
    label->SetText(text);
}

std::string InSentence(std::string_view text)
{
    // Counts code points rather than bytes, so the cut never splits a UTF-8 sequence. Escaping
    // comes last, so escapes neither use up the limit nor get cut in half: 81 characters become
    // the first 80, less trailing spaces, plus the ellipsis.
    std::u32string characters = Text::ToUtf32(text);
    if (characters.size() <= LongestTextInASentence)
        return RichText::Escape(text);
    characters.resize(LongestTextInASentence);
    return RichText::Escape(Text::TrimEnd(Text::ToUtf8(characters)) + "…");
}

void SetActive(Handle<SceneObject> object, bool active)
{
    if (object)
        object->SetActive(active);
}

void SetActive(Handle<Component> component, bool active)
{
    if (component)
        component->Owner().SetActive(active);
}

void ReleaseToCache(Handle<Texture> texture)
{
    if (texture && OrbiqConnectInternal::baseInstance)
        OrbiqConnectInternal::baseInstance->assetCache->ReleaseTexture(texture, false);
}

std::string GetDisplayTime(int64_t ticks)
{
    return DateTimeUtils::GetDateTimeDisplayString(DateTime(ticks).ToLocal());
}

} // namespace VantrixOrbiqSDK
