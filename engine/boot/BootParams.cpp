/*
 * Supplies the start-up jobs of web and store builds, and turns an address or file name into
 * something that can be loaded. Both jobs finish as soon as they start.
 */
#include "engine/boot/BootParams.h"

#include "platform/base/Text.h"
#include "platform/content/ContentPack.h"
#include "platform/net/Url.h"

namespace BrellowEngine {

const std::string& BootParams::FULL_DATA_PATH()
{
    static const std::string path =
        std::string(PREPEND_FILE_PATH) + Text::Replace(ContentPack::Root().string(), "%20", " ");
    return path;
}

std::string BootParams::ValidateURL(std::string_view url)
{
    // Outside a form, '+' stands for itself.
    const std::string plain = Url::Unescape(Text::Replace(url, "+", "%2B"));
    // For example "a+b%20c.txt" becomes "a+b c.txt" behind the data path.
    return plain.starts_with("http") ? plain : FULL_DATA_PATH() + "/" + plain;
}

void WebGLBootParams::Describe(Type<WebGLBootParams>& type)
{
    type.Base<InitialisationObject>();
    type.Field("_editorBootParams", &WebGLBootParams::_editorBootParams);
}

void WebGLBootParams::Created()
{
    // The base call queues the job; without it the job would not join the queue.
    InitialisationObject::Created();
    Owner().KeepAcrossScenes();
}

void SubmissionBuildManager::startInitialising()
{
    Log::SetEnabled(false);
    _currentState = InitialisationState::FINISHED;
}

} // namespace BrellowEngine
