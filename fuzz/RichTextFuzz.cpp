// Rich text of the labels and the colours of scene files and tags. Oracles: the plain text
// is the runs' text, and a colour written out reads back as itself.

#include "FuzzInput.h"
#include "engine/widgets/Color.h"
#include "engine/widgets/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    using engine::widgets::Color;
    using engine::widgets::RichText;
    const std::string_view text = fuzz::AsText(data, size);
    std::string joined;
    for (const auto& run : RichText::Parse(text)) {
        joined += run.text;
        if (run.color && Color::ParseHtml(run.color->ToHtml()) != run.color) fuzz::Fail("a tag's colour");
    }
    if (joined != RichText::PlainText(text)) fuzz::Fail("plain text differs from the runs");
    if (const auto c = Color::ParseHtml(text)) {
        const auto again = Color::ParseHtml(c->ToHtml());
        if (!again || again->ToHtml() != c->ToHtml()) fuzz::Fail("a colour does not read back");
    }
    return 0;
}
