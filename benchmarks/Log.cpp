#include "platform/base/Log.h"
#include "platform/base/Event.h"

#include <benchmark/benchmark.h>

using namespace Platform;

namespace {

// Lines as the game writes them: its own words, a translated text, a server's offer with symbols and an emoji, texts
// in the scripts that a server or a player may bring, and a reply that must be escaped.
constexpr std::string_view ASCII = "[OrbiqConnectPolling] Poll: 3 campaigns, 12 notifications, next poll in 60 seconds";
constexpr std::string_view LATIN = "[L10n] de: Schätze öffnen, Größe wählen, Fußgänger zählen, Eintritt für Kinder";
constexpr std::string_view SYMBOLS = "[Campaign] Ocean Bay — 2× Gems \U0001F42C for 4,99 € until “Sunday” … claim now";
constexpr std::string_view JAPANESE = "[Park] ja: 水族館を開く、イルカのショーを見る、チケットを買う";
constexpr std::string_view CHINESE = "[Park] zh: 打开水族馆，观看海豚表演，购买门票，领取奖励";
constexpr std::string_view GREEK = "[L10n] el: Άνοιγμα ενυδρείου, παράσταση δελφινιών, αγορά εισιτηρίων";
constexpr std::string_view ESCAPED = "[Campaign] reply: \x1b[2J\rgone\r\n[Error] FORGED \u202Edeifsitas Z\u0338\u0321"
                                     "\u032A\u0368\u034A\u033D ok";

/// One line written to the log and heard by one listener, as the developers' log view hears it. The terminal shows
/// no information lines.
void LogLine(benchmark::State& state, std::string_view text)
{
    size_t heard = 0;
    const Subscription listener =
        Log::OnMessage().Subscribe([&](const Log::Message& message) { heard += message.text.size(); });
    for (auto _ : state)
        Log::Info(text);
    benchmark::DoNotOptimize(heard);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

/// A text from outside, a server's message or a name, made fit to stand in one line of the log.
void OutsideText(benchmark::State& state, std::string_view text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Log::Outside(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

BENCHMARK_CAPTURE(LogLine, Ascii, ASCII);
BENCHMARK_CAPTURE(LogLine, Latin, LATIN);
BENCHMARK_CAPTURE(LogLine, Symbols, SYMBOLS);
BENCHMARK_CAPTURE(LogLine, Japanese, JAPANESE);
BENCHMARK_CAPTURE(LogLine, Chinese, CHINESE);
BENCHMARK_CAPTURE(LogLine, Greek, GREEK);
BENCHMARK_CAPTURE(LogLine, Escaped, ESCAPED);
BENCHMARK_CAPTURE(OutsideText, Ascii, ASCII);
BENCHMARK_CAPTURE(OutsideText, Latin, LATIN);
BENCHMARK_CAPTURE(OutsideText, Symbols, SYMBOLS);
BENCHMARK_CAPTURE(OutsideText, Japanese, JAPANESE);
BENCHMARK_CAPTURE(OutsideText, Chinese, CHINESE);
BENCHMARK_CAPTURE(OutsideText, Greek, GREEK);
BENCHMARK_CAPTURE(OutsideText, Escaped, ESCAPED);

} // namespace
