#include "engine/savedata/scrambler/FormDataEncryption.h"

#include "engine/boot/download/DownloadRequest.h"
#include "engine/core/text/SimpleDataSerializer.h"
#include "engine/savedata/FormUrlEscape.h"
#include "platform/base/Text.h"
#include "platform/net/Url.h"

namespace BrellowEngine {
namespace {

void ConvertMarked(std::vector<FormDataEntry>& formData, BasicEncryption::Key key,
                   std::string (*convert)(std::string_view, BasicEncryption::Key))
{
    for (FormDataEntry& entry : formData) {
        if (entry.doEncrypt) {
            entry.key = convert(entry.key, key);
            entry.value = convert(entry.value.value_or(""), key);
        }
    }
}

} // namespace

FormDataEncryption::FormDataEncryption(Request request, Callback<Request> onComplete)
    : request(std::move(request)), _onComplete(std::move(onComplete))
{
    EncryptNextMarked();
}

void FormDataEncryption::EncryptNextMarked()
{
    const std::vector<FormDataEntry>& formData = request->formData;
    while (_changeIndex < formData.size() && !formData[_changeIndex].doEncrypt)
        ++_changeIndex;
    if (_changeIndex < formData.size())
        Encrypt(formData[_changeIndex].key, &FormDataEncryption::modifyValue);
    else
        _onComplete(request);
}

void FormDataEncryption::Encrypt(const std::string& text, void (FormDataEncryption::*then)(const std::string&))
{
    // A busy scrambler would hand the plain text back.
    const Handle<BasicEncryption> scrambler = BasicEncryption::Instance();
    if (Text::ToUtf16(text).size() > BasicEncryption::CHARACTER_THRESHOLD && !scrambler->IsBusy())
        scrambler->encrypt(text, std::bind_front(then, *this));
    else
        (this->*then)(scrambler->encryptImmediate(text));
}

void FormDataEncryption::modifyValue(const std::string& scrambledKey)
{
    if (scrambledKey.empty()) {
        Log::Error("Uh oh. Encryption failed!");
        return;
    }
    FormDataEntry& entry = request->formData.at(_changeIndex);
    entry.key = scrambledKey;
    Encrypt(entry.value.value_or(""), &FormDataEncryption::modifyKey);
}

void FormDataEncryption::modifyKey(const std::string& scrambledValue)
{
    request->formData.at(_changeIndex++).value = scrambledValue;
    EncryptNextMarked();
}

void FormDataEncryption::EncryptImmediate(std::vector<FormDataEntry>& formData,
                                          BasicEncryption::Key encryptionKeyOverride,
                                          std::string_view singleEncryptedEntryKey)
{
    if (singleEncryptedEntryKey.empty()) {
        ConvertMarked(formData, encryptionKeyOverride, BasicEncryption::EncryptImmediateFast);
        return;
    }

    std::string packed;
    for (const FormDataEntry& entry : formData) {
        if (entry.doEncrypt)
            packed += fmt::format("{}={}&", entry.key, FormUrlEscape(entry.value.value_or("")));
    }
    if (packed.empty())
        return;
    std::string scrambled = BasicEncryption::EncryptImmediateFast(packed, encryptionKeyOverride);
    std::erase_if(formData, std::mem_fn(&FormDataEntry::doEncrypt));
    formData.emplace_back(std::string(singleEncryptedEntryKey), std::move(scrambled), true);
}

void FormDataEncryption::DecryptImmediate(std::vector<FormDataEntry>& formData,
                                          BasicEncryption::Key encryptionKeyOverride,
                                          std::string_view singleEncryptedEntryKey)
{
    if (singleEncryptedEntryKey.empty()) {
        ConvertMarked(formData, encryptionKeyOverride, BasicEncryption::DecryptImmediateFast);
        return;
    }

    const auto single = std::ranges::find(formData, singleEncryptedEntryKey, &FormDataEntry::key);
    if (single == formData.end())
        return;
    const std::string packed = BasicEncryption::DecryptImmediateFast(single->value.value_or(""), encryptionKeyOverride);
    formData.erase(single);

    const SimpleDataSerializer queryStringParser('&', '=', "");
    queryStringParser.DeserializePairs(packed, {}, [&](int, const std::string& key, std::optional<std::string> value) {
        if (value)
            value = Url::Unescape(*value);
        formData.emplace_back(key, std::move(value), true);
    });
}

} // namespace BrellowEngine
