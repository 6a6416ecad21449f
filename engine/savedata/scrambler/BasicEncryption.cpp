#include "engine/savedata/scrambler/BasicEncryption.h"

#include "platform/base/Random.h"
#include "platform/base/Text.h"
#include "platform/content/Resources.h"

namespace BrellowEngine {

struct BasicEncryption::Pass {
    /// Handles the element of `in` at `i`.
    void (*step)(std::u16string_view in, size_t i, std::string_view key, std::u16string& out);
    size_t stride = 1;
};

namespace {

using Pass = BasicEncryption::Pass;
using Units = std::u16string_view;

constexpr Units bases = u"0123456789ABCDEF";
constexpr size_t CODE_OFFSET = 0x2B7;
constexpr size_t DIGITS_PER_UNIT = 4;

/// Sums wrap around at four digits, in both directions alike.
void WriteDigitGroup(Units in, size_t i, std::string_view, std::u16string& out)
{
    const size_t code = in[in.size() - 1 - i] + i + CODE_OFFSET;
    for (int shift = 12; shift >= 0; shift -= 4)
        out += bases[(code >> shift) % bases.size()];
}

void ReadDigitGroup(Units in, size_t i, std::string_view, std::u16string& out)
{
    out.resize(in.size() / DIGITS_PER_UNIT);
    const size_t group = i / DIGITS_PER_UNIT;
    if (group >= out.size())
        return;
    size_t code = 0;
    for (const char16_t digit : in.substr(i, DIGITS_PER_UNIT))
        code = code * bases.size() + bases.find(digit);
    out[out.size() - 1 - group] = static_cast<char16_t>(code - group - CODE_OFFSET);
}

void AddFiller(Units in, size_t i, std::string_view, std::u16string& out)
{
    if (i % 3 == 2)
        out += bases[Random::Range(0, static_cast<int>(bases.size()))];
    out += in[i];
}

void DropFiller(Units in, size_t i, std::string_view, std::u16string& out)
{
    if (i % 4 != 2)
        out += in[i];
}

void Reverse(Units in, size_t i, std::string_view, std::u16string& out)
{
    out += in[in.size() - 1 - i];
}

void DigitToLetter(Units in, size_t i, std::string_view key, std::u16string& out)
{
    out += key[bases.find(in[i])];
}

/// A letter that is not in the key reads as some digit: the text was not scrambled with this key.
void LetterToDigit(Units in, size_t i, std::string_view key, std::u16string& out)
{
    out += bases[key.find(static_cast<char>(in[i])) % bases.size()];
}

constexpr Pass ENCRYPT[] = {{WriteDigitGroup}, {AddFiller}, {Reverse}, {DigitToLetter}};
constexpr Pass DECRYPT[] = {{LetterToDigit}, {Reverse}, {DropFiller}, {ReadDigitGroup, DIGITS_PER_UNIT}};

std::string CheckedKey(std::string_view key)
{
    if (!BasicEncryption::IsEncryptionKeyValid(key))
        throw std::invalid_argument("[BasicEncryption] A key must be 16 different letters from a to z");
    return std::string(key);
}

std::string RunAtOnce(std::span<const Pass> passes, std::string_view input, BasicEncryption::Key keyOverride)
{
    const std::string key = keyOverride ? CheckedKey(*keyOverride) : BasicEncryption::keyDefault();
    std::u16string text = Text::ToUtf16(input);
    std::u16string next;
    for (const Pass& pass : passes) {
        next.clear();
        for (size_t i = 0; i < text.size(); i += pass.stride)
            pass.step(text, i, key, next);
        text.swap(next);
    }
    return Text::ToUtf8(text);
}

} // namespace

Handle<BasicEncryption> BasicEncryption::Instance()
{
    static Handle<BasicEncryption> instance;
    if (!instance) {
        instance = SceneObject::Create("BasicEncryption")->AddComponent<BasicEncryption>();
        instance->Owner().KeepAcrossScenes();
    }
    return instance;
}

std::string BasicEncryption::keyDefault()
{
    return CheckedKey(Text::Trim(Resources::LoadText("ScramblerKey").value_or("")));
}

bool BasicEncryption::IsEncryptionKeyValid(std::string_view key)
{
    return key.size() == bases.size() && std::ranges::all_of(key, [key](char letter) {
               return letter >= 'a' && letter <= 'z' && std::ranges::count(key, letter) == 1;
           });
}

std::string BasicEncryption::EncryptImmediateFast(std::string_view input, Key keyOverride)
{
    return RunAtOnce(ENCRYPT, input, keyOverride);
}

std::string BasicEncryption::DecryptImmediateFast(std::string_view input, Key keyOverride)
{
    return RunAtOnce(DECRYPT, input, keyOverride);
}

void BasicEncryption::encrypt(const std::string& input, ReturnFunction returnOnEncryptionComplete)
{
    Begin("encrypt", ENCRYPT, input, std::move(returnOnEncryptionComplete));
}

void BasicEncryption::decrypt(const std::string& input, ReturnFunction returnOnDecryptionComplete)
{
    Begin("decrypt", DECRYPT, input, std::move(returnOnDecryptionComplete));
}

void BasicEncryption::Begin(std::string_view verb, std::span<const Pass> passes, const std::string& input,
                            ReturnFunction onComplete)
{
    if (_isBusy) {
        Log::Error("[BasicEncryption] Can not {} because busy!", verb);
        onComplete(input);
        return;
    }
    StartRoutine(RunOverFrames(passes, Text::ToUtf16(input), keyDefault(), std::move(onComplete)));
}

Routine BasicEncryption::RunOverFrames(std::span<const Pass> passes, std::u16string text, std::string key,
                                       ReturnFunction onComplete)
{
    _isBusy = true;
    for (const Pass& pass : passes) {
        std::u16string next;
        for (size_t i = 0; i < text.size(); i += pass.stride) {
            pass.step(text, i, key, next);
            if (i % CHARACTER_THRESHOLD == 0)
                co_await NextFrame();
        }
        text = std::move(next);
    }
    _isBusy = false;
    onComplete(Text::ToUtf8(text));
}

} // namespace BrellowEngine
