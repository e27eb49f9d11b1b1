/*
 * Runs a table of well-formed and malformed numbers through both parsers and compares the
 * outcomes.
 */
#include "engine/Portability.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include <gtest/gtest.h>

// The browser's float parser must read every text exactly as the desktop's from_chars does:
// the same error, the same stop and the same value.
TEST(Portability, FloatParsingThroughStrtofMatchesFromChars)
{
    // Many entries are texts that strtof alone would accept or read further than from_chars, such
    // as a leading plus or blank and hexadecimal "0x1p3", which from_chars leaves after the "0".
    const std::string_view cases[] = {
        "0", "1.5", "-0.25", ".5", "5.", "1e3", "1.5E-2", "-2e+2", "3.4028234e38", "1e39", "-1e39",
        "nan", "inf", "-infinity", "", "-", "+", "+1", "-+1", ".", "1,5", " 1", "-\t1", "1 ", "1.5x",
        "0x1p3", "-0X10", "0", "00012", "e5", "1e", "1e+", "7.0e-3",
    };
    for (std::string_view text : cases) {
        const char* first = text.data();
        const char* last = text.data() + text.size();
        float expected = 42.0f;
        float actual = 42.0f;
        const auto want = std::from_chars(first, last, expected);
        const auto got = port::FromCharsViaStrtof(first, last, actual);
        EXPECT_EQ(got.ec, want.ec) << '"' << text << '"';
        EXPECT_EQ(got.ptr - first, want.ptr - first) << '"' << text << '"';
        if (want.ec == std::errc()) {
            // == treats -0 and 0 as equal and NaN as unequal to itself, so the sign is compared
            // separately and the value only when it is a number.
            EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << '"' << text << '"';
            if (!std::isnan(expected)) {
                EXPECT_EQ(actual, expected) << '"' << text << '"';
            }
        }
    }
}
