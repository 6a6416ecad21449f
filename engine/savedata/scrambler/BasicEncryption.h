#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// Turns a text into a longer one made of the 16 letters of a key, and back. It is a scrambler, not a cipher: it keeps
/// a text from being read at a glance, and no more.
class BasicEncryption : public Component {
public:
    using ReturnFunction = Callback<const std::string&>;
    /// None stands for `keyDefault`.
    using Key = std::optional<std::string_view>;

    /// How many steps the routines take in one frame. Longer texts are worth spreading over frames.
    static constexpr size_t CHARACTER_THRESHOLD = 200;

    static Handle<BasicEncryption> Instance();

    /// The content pack's text "ScramblerKey". Throws when that is missing or no valid key.
    static std::string keyDefault();
    /// 16 different letters from 'a' to 'z'.
    static bool IsEncryptionKeyValid(std::string_view key);

    static std::string EncryptImmediateFast(std::string_view input, Key keyOverride = {});
    static std::string DecryptImmediateFast(std::string_view input, Key keyOverride = {});

    std::string encryptImmediate(std::string_view input) const { return EncryptImmediateFast(input); }
    /// These two run over several frames, one at a time. While one is running, they hand the input back unchanged.
    void encrypt(const std::string& input, ReturnFunction returnOnEncryptionComplete);
    void decrypt(const std::string& input, ReturnFunction returnOnDecryptionComplete);
    bool IsBusy() const { return _isBusy; }

    /// One of the four loops that scramble or unscramble a text.
    struct Pass;

private:
    void Begin(std::string_view verb, std::span<const Pass> passes, const std::string& input,
               ReturnFunction onComplete);
    Routine RunOverFrames(std::span<const Pass> passes, std::u16string text, std::string key,
                          ReturnFunction onComplete);

    bool _isBusy = false;
};

} // namespace BrellowEngine
