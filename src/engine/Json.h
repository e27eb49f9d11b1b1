#pragma once
// JSON for plain records. A record names its fields once, in declaration order:
//
//     struct NpcPair {
//         std::string id;
//         int value = 0;
//         template <class V> void Fields(V& v) { v("id", id); v("value", value); }
//     };
//
// Writing keeps that order and goes straight to text, without a document in between. Reading starts from the record's defaults: a missing (or null)
// key keeps its default, an extra key is ignored, and text that does not parse, is not
// UTF-8, or carries a value of the wrong kind for a field makes the whole text unreadable.
// Nothing here throws to the caller.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::json {

using Value = nlohmann::ordered_json;

namespace detail {

struct ProbeVisitor {
    template <class F>
    void operator()(const char*, F&) {}
};

}  // namespace detail

template <class T>
concept Record = requires(T& t, detail::ProbeVisitor& v) { t.Fields(v); };

template <class T>
bool FromValue(const Value& v, T& field);

namespace detail {

class ReadVisitor {
public:
    explicit ReadVisitor(const Value& in) : _in(in) {}
    template <class F>
    void operator()(const char* key, F& field)
    {
        if (!_ok) return;
        auto it = _in.find(key);
        if (it == _in.end() || it->is_null()) return;
        _ok = FromValue(*it, field);
    }
    bool ok() const { return _ok; }

private:
    const Value& _in;
    bool _ok = true;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class I>
bool ReadInteger(const Value& v, I& field)
{
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return false;
        field = static_cast<I>(n);
        return true;
    }
    if (!v.is_number_integer()) return false;
    const auto n = v.get<std::int64_t>();
    if (n < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
        n > static_cast<std::int64_t>(std::numeric_limits<I>::max()))
        return false;
    field = static_cast<I>(n);
    return true;
}

}  // namespace detail

namespace detail {

// The text a document of the same values would dump to, appended to `out`.
void AppendString(std::string& out, std::string_view text);
void AppendFloat(std::string& out, double value);

template <class I>
void AppendInteger(std::string& out, I value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

template <class T>
void AppendText(std::string& out, const T& field);

class WriteVisitor {
public:
    explicit WriteVisitor(std::string& out) : _out(out) {}
    // Keys are names written in code, plain ASCII with nothing to escape.
    template <class F>
    void operator()(const char* key, const F& field)
    {
        _out.append(_first ? "\"" : ",\"");
        _first = false;
        _out.append(key);
        _out.append("\":");
        AppendText(_out, field);
    }

private:
    std::string& _out;
    bool _first = true;
};

template <class T>
void AppendText(std::string& out, const T& field)
{
    if constexpr (Record<T>) {
        out += '{';
        WriteVisitor w(out);
        // Fields() is shared by reading and writing; the write visitor only reads the fields.
        const_cast<T&>(field).Fields(w);
        out += '}';
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        for (std::size_t i = 0; i < field.size(); ++i) {
            if (i) out += ',';
            AppendText(out, field[i]);
        }
        out += ']';
    } else if constexpr (std::is_same_v<T, bool>) {
        out += field ? "true" : "false";
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendString(out, field);
    } else if constexpr (std::is_integral_v<T>) {
        AppendInteger(out, field);
    } else {
        static_assert(std::is_floating_point_v<T>, "field type not supported by engine::json");
        AppendFloat(out, static_cast<double>(field));
    }
}

}  // namespace detail

template <class T>
bool FromValue(const Value& v, T& field)
{
    if constexpr (Record<T>) {
        if (!v.is_object()) return false;
        detail::ReadVisitor r(v);
        field.Fields(r);
        return r.ok();
    } else if constexpr (detail::IsVector<T>::value) {
        if (!v.is_array()) return false;
        T items;
        items.reserve(v.size());
        for (const auto& element : v) {
            typename T::value_type item{};
            if (!FromValue(element, item)) return false;
            items.push_back(std::move(item));
        }
        field = std::move(items);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) return false;
        field = v.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) return false;
        field = v.get<std::string>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return detail::ReadInteger(v, field);
    } else {
        static_assert(std::is_floating_point_v<T>, "field type not supported by engine::json");
        if (!v.is_number()) return false;
        field = v.get<T>();
        return true;
    }
}

// Parses text; nullopt when it does not parse (invalid UTF-8 included).
std::optional<Value> Parse(std::string_view text);
// Compact text; invalid UTF-8 inside strings is replaced rather than thrown.
std::string Dump(const Value& v);

// Compact text, as Dump of the same values would write it.
template <Record T>
std::string Write(const T& record)
{
    std::string out;
    out.reserve(4096);
    detail::AppendText(out, record);
    return out;
}

// The record read from text, or nullopt when the text is unreadable.
template <Record T>
std::optional<T> Read(std::string_view text)
{
    auto parsed = Parse(text);
    if (!parsed) return std::nullopt;
    T record{};
    if (!FromValue(*parsed, record)) return std::nullopt;
    return record;
}

}  // namespace engine::json
