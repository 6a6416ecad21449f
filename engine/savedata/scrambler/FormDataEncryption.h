#pragma once

#include "engine/savedata/scrambler/BasicEncryption.h"
#include "engine/savedata/scrambler/FormDataEntry.h"

namespace BrellowEngine {

class DownloadRequest;

/// Scrambles the marked form fields of a download request, names and values alike.
class FormDataEncryption {
public:
    using Request = std::shared_ptr<DownloadRequest>;

    /// Starts on the request's fields, in place; long texts take several frames. The walk's callbacks carry copies of
    /// this object, so the caller need not keep it.
    FormDataEncryption(Request request, Callback<Request> onComplete);

    /// With `singleEncryptedEntryKey`, all marked fields are packed into one field of that name, at the end.
    static void EncryptImmediate(std::vector<FormDataEntry>& formData, BasicEncryption::Key encryptionKeyOverride = {},
                                 std::string_view singleEncryptedEntryKey = {});
    static void DecryptImmediate(std::vector<FormDataEntry>& formData, BasicEncryption::Key encryptionKeyOverride = {},
                                 std::string_view singleEncryptedEntryKey = {});

private:
    void EncryptNextMarked();
    void Encrypt(const std::string& text, void (FormDataEncryption::*then)(const std::string&));
    void modifyValue(const std::string& scrambledKey);
    void modifyKey(const std::string& scrambledValue);

    Request request;
    Callback<Request> _onComplete;
    size_t _changeIndex = 0;
};

} // namespace BrellowEngine
