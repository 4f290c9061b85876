/*
 * Checks that CenterRect puts the left edge at floor((Left + Right - width) / 2) and the top
 * likewise, flooring rather than truncating, so -75.5 gives -76 and not -75.
 */
#include "platform/editors/Geometry.h"

#include <gtest/gtest.h>

TEST(CenterRect, PutsTheEdgeAtTheFloorOfHalfTheRest) {
    const struct {
        TRect bounds;
        int width, height;
        TRect expected;
        const char* rule;
    } cases[] = {
        {{0, 0, 101, 20}, 50, 20, {25, 0, 75, 20}, "floor(51 / 2) = 25"},
        {{0, 0, 100, 20}, 50, 10, {25, 5, 75, 15}, "even remainder"},
        {{10, 10, 20, 20}, 30, 10, {0, 10, 30, 20}, "wider than the bounds"},
        {{-101, 0, 0, 0}, 50, 0, {-76, 0, -26, 0}, "floor(-151 / 2) = -76"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CenterRect(c.bounds, c.width, c.height), c.expected) << c.rule;
}
