#include "engine/Json.h"

namespace engine::json {

std::optional<Value> Parse(std::string_view text)
{
    Value v = Value::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (v.is_discarded()) return std::nullopt;
    return v;
}

std::string Dump(const Value& v)
{
    return v.dump(-1, ' ', false, Value::error_handler_t::replace);
}

namespace detail {
namespace {

// Length of the well-formed UTF-8 sequence starting at text[i]; 0 when there is none
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t SequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // where the second byte may lie
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) {
        length = 2;
    } else if (lead < 0xF0) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead < 0xF5) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    }
    return length;
}

// True when the text goes between the quotes as it is: well-formed UTF-8 with nothing to escape.
bool NeedsNoEscape(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == '"' || c == '\\') return false;
            ++i;
        } else {
            const std::size_t length = SequenceLength(text, i);
            if (length == 0) return false;
            i += length;
        }
    }
    return true;
}

}  // namespace

void AppendString(std::string& out, std::string_view text)
{
    // Escapes and broken UTF-8 are rare in a save; the library writes those, so they keep
    // exactly the form they always had.
    if (!NeedsNoEscape(text)) {
        out += Dump(Value(text));
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

void AppendFloat(std::string& out, double value) { out += Dump(Value(value)); }

}  // namespace detail

}  // namespace engine::json
