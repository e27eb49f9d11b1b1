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

}  // namespace engine::json
