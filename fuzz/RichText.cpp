// A label's rich text, as campaign texts and translations bring it: its tags read, shaped with the real typefaces and
// laid out in a box. Runs stay inside the text, in order, and name only links that the text holds.

#include "platform/ui/text/RichText.h"
#include "fuzz/Fuzz.h"
#include "platform/ui/text/TextLayout.h"

using namespace Platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = Fuzz::Text(data, size);
    const TextStyle style;
    const RichText rich = RichText::Parse(text, style);
    size_t end = 0;
    for (const TextRun& run : rich.runs) {
        Fuzz::Require(end <= run.first && run.first < run.end && run.end <= rich.characters.size(),
                      "a run out of order or outside the text");
        Fuzz::Require(run.link >= -1 && run.link < static_cast<int>(rich.links.size()), "a run names no link");
        Fuzz::Require(run.scale > 0 && run.pitch >= 0, "a run of no size");
        end = run.end;
    }

    TextLayout layout;
    layout.Shape(text, style);
    layout.Arrange({600, 200});
    for (const TextLayout::Glyph& glyph : layout.Glyphs())
        Fuzz::Require(glyph.character >= 0 && static_cast<size_t>(glyph.character) < layout.Characters().size(),
                      "a glyph stands for no character");
    layout.LinkAt({300, 100});
    return 0;
}
