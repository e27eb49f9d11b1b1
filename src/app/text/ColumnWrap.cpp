/*
 * Measures text in terminal columns and wraps it by handing each code point's width to the
 * renderer's LineBreaker, so that wrapping and measuring count alike.
 */
#include "app/text/ColumnWrap.h"

#include <cwchar>

#include "render/LineBreaker.h"
#include "render/Utf8.h"

namespace app::text {

int Columns(char32_t cp)
{
    // Taken out before wcwidth, which gives -1 for a tab or newline and would send it on to the
    // fallback's width.
    if (cp < 0x20) return 0;
    const int w = ::wcwidth(static_cast<wchar_t>(cp));
    if (w >= 0) return w;
    // Outside a UTF-8 locale wcwidth knows nothing; the renderer's wide ranges stand in.
    return render::LineBreaker::BreaksAnywhere(cp) ? 2 : 1;
}

int Columns(const std::u32string& text)
{
    int n = 0;
    for (char32_t cp : text) n += Columns(cp);
    return n;
}

std::vector<std::u32string> WrapToColumns(const std::string& text, int width)
{
    const std::u32string codes = render::DecodeUtf8(text);
    std::vector<int> advances;
    advances.reserve(codes.size());
    for (char32_t cp : codes) advances.push_back(Columns(cp));
    std::vector<std::u32string> lines;
    for (const render::LineSpan& s : render::LineBreaker::Break(codes, advances, width)) {
        // Spans are half-open: begin 3 and end 7 copy four code points.
        lines.push_back(codes.substr(s.begin, s.end - s.begin));
    }
    return lines;
}

}  // namespace app::text
