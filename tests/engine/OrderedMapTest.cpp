// The ordered map short and long: a long one searches through its index, and must keep
// the same order and answers as a short one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/OrderedMap.h"

namespace {

TEST(OrderedMap, KeepsFirstPositionsAndFindsEveryKeyAtAnyLength)
{
    for (const int size : {3, 32, 33, 34, 500}) {
        SCOPED_TRACE(size);
        engine::OrderedMap<int> m;
        for (int i = 0; i < size; ++i) m.Set("k" + std::to_string(i), i);
        for (int i = 0; i < size; i += 2) m.Set("k" + std::to_string(i), -i);  // overwrites in place
        m["new"] += 7;
        m["k1"] += 100;

        ASSERT_EQ(m.Size(), static_cast<std::size_t>(size) + 1);
        int position = 0;
        for (const auto& [key, value] : m) {
            if (position == size) {
                EXPECT_EQ(key, "new");
                EXPECT_EQ(value, 7);
            } else {
                EXPECT_EQ(key, "k" + std::to_string(position));
                EXPECT_EQ(value, position == 1 ? 101 : position % 2 == 0 ? -position : position);
            }
            ++position;
        }
        for (int i = 0; i < size; ++i) ASSERT_NE(m.Find("k" + std::to_string(i)), nullptr) << i;
        EXPECT_EQ(m.Find("k" + std::to_string(size)), nullptr);
        EXPECT_EQ(m.Find(""), nullptr);

        engine::OrderedMap<int> copy = m;
        EXPECT_EQ(copy, m);
        copy.Clear();
        EXPECT_TRUE(copy.Empty());
        EXPECT_EQ(copy.Find("k0"), nullptr);
        copy.Set("k0", 1);
        EXPECT_EQ(*copy.Find("k0"), 1);
    }
}

}  // namespace
