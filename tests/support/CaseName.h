#pragma once
// Names a parameterised test after its case, and prints a case as that name, so test names
// and --gtest_list_tests stay the same from run to run: gtest would otherwise print the raw
// bytes of the case, pointers and heap addresses included. A case names itself with a `name`
// member or a `Name()` function; a test file brings the printer in next to its case types
// with `using test::PrintTo;`.

#include <cctype>
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace test {

// clang-format off
template <class Case>
concept NamedCase = requires(const Case& c) { std::string_view(c.name); };
template <class Case>
concept SelfNamingCase = requires(const Case& c) { { c.Name() } -> std::convertible_to<std::string>; };
template <class Case>
concept Nameable = NamedCase<Case> || SelfNamingCase<Case>;
// clang-format on

template <Nameable Case>
std::string NameOf(const Case& c)
{
    if constexpr (NamedCase<Case>) {
        return std::string(std::string_view(c.name));
    } else {
        return c.Name();
    }
}

template <Nameable Case>
void PrintTo(const Case& c, std::ostream* os)
{
    *os << NameOf(c);
}

}  // namespace test

// gtest takes letters, digits and underscores in a name; anything else becomes an underscore,
// so a case may be named in plain words.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& p) const
    {
        std::string name = test::NameOf(p.param);
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    }
};
