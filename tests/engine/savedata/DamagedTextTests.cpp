/*
 * Feeds thousands of damaged texts to the parsers that read saved or configured text: JSON, save
 * buffers, key lists, the text reader and formulas. Damage derives the variants from one sound
 * text, and each test then checks a property that must hold for any input instead of an exact
 * result. A crash or an endless loop fails a test as much as a broken expectation does.
 */
#include "engine/core/json/JsonExtensions.h"
#include "engine/core/json/JsonMapperLite.h"
#include "engine/core/math/SimpleMathExpression.h"
#include "engine/core/text/TextReader.h"
#include "engine/savedata/SaveDataGroup.h"
#include "platform/base/JsonReader.h"
#include "platform/base/Random.h"
#include "platform/storage/Store.h"
#include "tests/engine/savedata/MemoryBackend.h"
#include "tests/support/World.h"

using namespace BrellowEngine;

namespace {

using DamagedText = WorldTest;

/// Repeatable variants of a sound text, with bytes replaced and stretches cut out or repeated.
std::vector<std::string> Damage(const std::string& sound)
{
    constexpr int VARIANTS = 2000;
    // The fixed seed gives the same variants in every run, so a failure can be repeated.
    RandomSource random(1);
    std::vector<std::string> variants(VARIANTS, sound);
    for (std::string& text : variants) {
        // Up to four edits are made. An emptied text ends them early, since there is no byte left
        // to pick.
        for (int edits = random.Range(1, 5); edits > 0 && !text.empty(); --edits) {
            const int size = static_cast<int>(text.size());
            const int at = random.Range(0, size);
            switch (random.Range(0, 3)) {
            case 0: text[at] = static_cast<char>(random.Range(0, 256)); break;
            // The count may reach past the end; std::string cuts it off there.
            case 1: text.erase(at, random.Range(1, size + 1)); break;
            default: text.insert(at, sound, random.Range(0, static_cast<int>(sound.size())), random.Range(1, 8));
            }
        }
    }
    return variants;
}

} // namespace

TEST_F(DamagedText, JsonLoadsOrIsRefusedByBothReaders)
{
    auto texts = Damage(R"({"a":[1,-2.5e3,null,{"b":"\u00fc\n"}],/* c */'d':99999999999,"e":true})");
    // Deep nesting with no closing bracket tests that depth alone cannot bring a reader down.
    texts.push_back(std::string(100'000, '['));
    for (const std::string& text : texts) {
        // Only one direction is checked: what JsonReader refuses, LoadJson must not accept. The
        // reverse is allowed.
        const bool isLoaded = !Extensions::LoadJson(text).IsNull();
        try {
            JsonReader reader(text);
            JsonMapperLite::ToObject(reader);
        } catch (const JsonError&) {
            EXPECT_FALSE(isLoaded) << text;
        }
    }
}

TEST_F(DamagedText, WhatASaveBufferKeepsSurvivesTheNextSave)
{
    MemoryBackend buffer, copy;
    for (const std::string& text : Damage("SaveDataBuffer:SIMPLE:a=INT~5&b=STRING~x+%c3%bc&c=DOUBLE~1e9&d=BOOL~True")) {
        // The result is ignored on purpose. A refused text leaves the values of an earlier
        // variant, and those must survive the round trip too.
        buffer.Deserialize(text);
        ASSERT_TRUE(copy.Deserialize(buffer.Serialize())) << text;
        EXPECT_EQ(copy.Serialize(), buffer.Serialize()) << text;
    }
}

TEST_F(DamagedText, AKeyListNeverCostsAValue)
{
    Store::SetInt("G_a", 4);
    for (const std::string& text : Damage("a:INT;SDGKLK:STRING;b:FLOAT;c:null")) {
        Store::SetString("G_SDGKLK", text);
        // A new group reads each damaged list, and the value must be found even when the list no
        // longer names a.
        EXPECT_EQ(SaveDataGroup("G", BackendParams::DEFAULT_GROUP).GetInt("a"), 4) << text;
    }
}

TEST_F(DamagedText, TheTextReaderAlwaysReachesTheEnd)
{
    for (const std::string& text : Damage("key = 'a\\'b' // note\r\n/* more */ list = (x[1]) \"c\"")) {
        IO::TextReader reader(text);
        std::string key, value;
        // A read that succeeded without moving forward would never leave this loop.
        while (reader.ReadSimpleKeyValuePair('=', key, value) || reader.ReadBracketedString(value)) {
        }
        reader.ReadChars([] { return false; }, false, true, &value);
        char left;
        EXPECT_FALSE(reader.HasCurrentChar(left)) << text;
    }
}

TEST_F(DamagedText, AFormulaEvaluatesOrSaysWhatIsWrong)
{
    for (const std::string& text : Damage("-2.5x^2+max(int(x/3),-(1e3))*sqrt(4)")) {
        try {
            SimpleMathExpression::EvaluateForX(text, 2);
        } catch (const std::exception& error) {
            // The value of a formula that still evaluates is not checked, only that a refusal
            // names its cause.
            EXPECT_THAT(error.what(), testing::ContainsRegex("expression|operator|variable")) << text;
        }
    }
}
