/*
 * Names the languages that the facade can turn into table codes, with Unknown for a device
 * language that DeviceLanguage does not recognise.
 */
#pragma once

namespace BrellowEngine {

enum class SystemLanguage {
    // clang-format off
    Unknown, Arabic, Chinese, ChineseSimplified, ChineseTraditional, Czech, Danish, Dutch, English, Finnish, French,
    German, Greek, Hungarian, Italian, Japanese, Korean, Norwegian, Polish, Portuguese, Romanian, Russian,
    SerboCroatian, Spanish, Swedish, Turkish, Ukrainian,
    // clang-format on
};

SystemLanguage DeviceLanguage();

} // namespace BrellowEngine
