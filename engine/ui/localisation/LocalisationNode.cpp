/*
 * Finds a text by its path and chooses the language for each text separately, so one that lacks
 * the current language can show the default beside others that are translated.
 */
#include "engine/ui/localisation/LocalisationNode.h"

#include "engine/core/json/JsonExtensions.h"
#include "engine/ui/localisation/LocalisationFacade.h"

namespace BrellowEngine {

std::string LocalisationNode::GetString(std::string_view path) const
{
    return GetString(path, LocalisationFacade::Instance()->language());
}

std::string LocalisationNode::GetString(std::string_view path, std::string_view language) const
{
    const Json texts = path.empty() ? Json() : Extensions::JsonAtPath(_localisation, path);
    if (!texts.IsObject())
        return {};
    for (const Json& text : {texts[language], texts[LocalisationFacade::_pDefaultLanguage()]}) {
        if (text && !text.IsObject() && !text.IsArray())
            return text.ToText();
    }
    // The entry exists, but neither language holds a plain value. A caller that tests for an empty
    // string does not see this as missing.
    return std::string(LocalisationFacade::INVALID_STRING);
}

} // namespace BrellowEngine
