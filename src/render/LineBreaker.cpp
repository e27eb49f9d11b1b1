#include "render/LineBreaker.h"

namespace render {
namespace {

bool IsSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == U'\u3000'; }

std::size_t TrimmedLength(const std::u32string& text, std::size_t begin, std::size_t end)
{
    while (end > begin && IsSpace(text[end - 1])) --end;
    return end - begin;
}

bool In(const std::u32string_view set, char32_t cp) { return set.find(cp) != std::u32string_view::npos; }

// Whether a line may break between text[i - 1] and text[i].
bool BreakBefore(const std::u32string& text, std::size_t i)
{
    const char32_t prev = text[i - 1];
    const char32_t cur = text[i];
    if (LineBreaker::NoLineStart(cur) || LineBreaker::NoLineEnd(prev)) return false;
    if (IsSpace(cur)) return false;  // spaces stay at the end of the line they follow
    if (IsSpace(prev)) return true;
    return LineBreaker::BreaksAnywhere(prev) || LineBreaker::BreaksAnywhere(cur);
}

}  // namespace

bool LineBreaker::NoLineStart(char32_t cp)
{
    return In(U"，。、；：？！）」』】》〉〕｝］”’…—～·％‰℃・ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.;:?!)]}%", cp);
}

bool LineBreaker::NoLineEnd(char32_t cp) { return In(U"（「『【《〈〔｛［“‘￥＄([{$£¥", cp); }

bool LineBreaker::BreaksAnywhere(char32_t cp)
{
    return (cp >= 0x2E80 && cp <= 0x9FFF) ||    // CJK radicals, punctuation, kana, ideographs
           (cp >= 0xAC00 && cp <= 0xD7AF) ||    // Hangul
           (cp >= 0xF900 && cp <= 0xFAFF) ||    // compatibility ideographs
           (cp >= 0xFE30 && cp <= 0xFE4F) ||    // CJK compatibility forms
           (cp >= 0xFF00 && cp <= 0xFFEF) ||    // full-width forms
           (cp >= 0x2600 && cp <= 0x27BF) ||    // symbols and dingbats (★ ✖ ⚠)
           (cp >= 0x2190 && cp <= 0x23FF) ||    // arrows and technical signs (→ ⏰)
           (cp >= 0x1F000 && cp <= 0x1FAFF) ||  // emoji
           (cp >= 0x20000 && cp <= 0x3FFFF);    // rarer ideographs
}

std::vector<LineSpan> LineBreaker::Break(const std::u32string& text, const std::vector<int>& advances, int maxWidth)
{
    std::vector<LineSpan> lines;
    const std::size_t n = text.size();
    std::size_t start = 0;
    while (true) {
        // Drawn width of [start, i) without trailing spaces, and the last place to break.
        int width = 0;
        int widthNoTrailing = 0;
        std::size_t lastBreak = start;
        int widthAtBreak = 0;
        std::size_t i = start;
        bool forced = false;
        for (; i < n; ++i) {
            const char32_t cp = text[i];
            if (cp == U'\n') {
                forced = true;
                break;
            }
            if (i > start && BreakBefore(text, i)) {
                lastBreak = i;
                widthAtBreak = widthNoTrailing;
            }
            const int next = width + advances[i];
            if (maxWidth > 0 && !IsSpace(cp) && next > maxWidth && i > start) {
                if (lastBreak == start) {  // a single word wider than the line: cut it here
                    lastBreak = i;
                    widthAtBreak = widthNoTrailing;
                    if (NoLineStart(cp) && i - 1 > start) {
                        lastBreak = i - 1;
                        widthAtBreak = widthNoTrailing - advances[i - 1];
                    }
                }
                break;
            }
            width = next;
            if (!IsSpace(cp)) widthNoTrailing = width;
        }
        if (forced || i >= n) {
            lines.push_back({start, start + TrimmedLength(text, start, i), widthNoTrailing});
            if (i >= n) break;
            start = i + 1;  // past the "\n"
            continue;
        }
        lines.push_back({start, start + TrimmedLength(text, start, lastBreak), widthAtBreak});
        start = lastBreak;
        while (start < n && IsSpace(text[start])) ++start;
        if (start >= n) break;
    }
    return lines;
}

}  // namespace render
