/*
 * Turns tagged text into runs of one style. Tokenize cuts it into tags and literal stretches,
 * Match marks the tags that pair up, and Parse walks the tokens with a stack of colours and a bold
 * depth. Tags without a partner are put out as text, so nothing typed is lost. Tokens only view
 * the caller's text, while runs own their copies.
 */
#include "engine/widgets/RichText.h"

namespace engine::widgets {
namespace {

enum class TagKind { None, BoldOpen, BoldClose, ColorOpen, ColorClose };

struct Token {
    TagKind kind = TagKind::None;
    std::string_view source;  // the literal text of the token
    Color color;
    // Set by Match on both tags of a pair; a tag without it is printed from its source.
    bool matched = false;
};

// Reads a tag starting at text[0] == '<'; kind None when it is not one.
Token ReadTag(std::string_view text)
{
    const auto close = text.find('>');
    if (close == std::string_view::npos) return {};
    const std::string_view inner = text.substr(1, close - 1);
    Token t;
    t.source = text.substr(0, close + 1);
    if (inner == "b") {
        t.kind = TagKind::BoldOpen;
    } else if (inner == "/b") {
        t.kind = TagKind::BoldClose;
    } else if (inner == "/color") {
        t.kind = TagKind::ColorClose;
    } else if (inner.starts_with("color=")) {
        std::string_view value = inner.substr(6);
        // The size check stops a lone quote from counting as both ends, where size() - 2 would
        // wrap around.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        const auto parsed = Color::ParseHtml(value);
        // An unknown colour makes the whole tag literal, so a later closing colour tag pairs with
        // an outer one, if that is innermost, or stays text too.
        if (!parsed) return {};
        t.kind = TagKind::ColorOpen;
        t.color = *parsed;
    }
    return t;
}

std::vector<Token> Tokenize(std::string_view text)
{
    std::vector<Token> tokens;
    std::size_t literalStart = 0;
    auto flushLiteral = [&](std::size_t end) {
        if (end <= literalStart) return;
        Token literal;
        literal.source = text.substr(literalStart, end - literalStart);
        tokens.push_back(literal);
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        Token tag = ReadTag(text.substr(i));
        // Scanning goes on at the next character, so the second of two '<' in a row can still
        // begin a tag.
        if (tag.kind == TagKind::None) continue;
        flushLiteral(i);
        tokens.push_back(tag);
        // Stops on the '>' because the loop adds one more: a three-character tag at index 2 leaves
        // i at 4 and the next literal starting at 5.
        i += tag.source.size() - 1;
        literalStart = i + 1;
    }
    flushLiteral(text.size());
    return tokens;
}

bool Opens(TagKind k) { return k == TagKind::BoldOpen || k == TagKind::ColorOpen; }

TagKind OpenerOf(TagKind close) { return close == TagKind::BoldClose ? TagKind::BoldOpen : TagKind::ColorOpen; }

// A closing tag pairs with the innermost open tag when that is of its kind; anything that
// does not pair stays literal text.
void Match(std::vector<Token>& tokens)
{
    // Indexes of opening tags still unpaired, innermost last. In the order bold, colour, end bold,
    // end colour, the innermost tag at end bold is the colour, so only the colour pair matches and
    // both bold tags stay text.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const TagKind k = tokens[i].kind;
        if (k == TagKind::None) continue;
        if (Opens(k)) {
            open.push_back(i);
        } else if (!open.empty() && tokens[open.back()].kind == OpenerOf(k)) {
            tokens[open.back()].matched = true;
            tokens[i].matched = true;
            open.pop_back();
        }
    }
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text)
{
    std::vector<Token> tokens = Tokenize(text);
    // Must finish before the walk below, since whether an opening tag counts depends on tokens
    // after it.
    Match(tokens);

    std::vector<TextRun> runs;
    std::vector<Color> colors;
    // A count rather than a flag, so text stays bold after an inner pair closes inside an outer
    // one.
    int boldDepth = 0;
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        TextRun style;
        if (!colors.empty()) style.color = colors.back();
        style.bold = boldDepth > 0;
        // Joins neighbours of equal style, so an unmatched tag in plain text does not split it
        // into three runs.
        if (!runs.empty() && runs.back().color == style.color && runs.back().bold == style.bold) {
            runs.back().text += piece;
        } else {
            style.text = std::string(piece);
            runs.push_back(std::move(style));
        }
    };
    for (const Token& t : tokens) {
        if (t.kind == TagKind::None || !t.matched) {
            append(t.source);
            continue;
        }
        switch (t.kind) {
        case TagKind::BoldOpen: ++boldDepth; break;
        case TagKind::BoldClose: --boldDepth; break;
        case TagKind::ColorOpen: colors.push_back(t.color); break;
        // The stack cannot be empty here: only matched tags get this far, and the opening one was
        // pushed earlier.
        case TagKind::ColorClose: colors.pop_back(); break;
        case TagKind::None: break;
        }
    }
    return runs;
}

std::string RichText::PlainText(std::string_view text)
{
    std::string out;
    // Going through Parse keeps unmatched tags in the result, just as they appear in the runs.
    for (const TextRun& r : Parse(text)) out += r.text;
    return out;
}

}  // namespace engine::widgets
