// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/label.h"

#include <gtest/gtest.h>

TEST(Label, ComparesAsText)
{
    // Labels order by their characters, not their value: "10" comes before "9" because '1' sorts
    // below '9'.
    EXPECT_LT(Label("10"), Label("9"));
    EXPECT_LT(Label("1"), Label("10"));
    EXPECT_LT(Label("11"), Label("2"));
    EXPECT_LT(Label("20"), Label("9"));
    EXPECT_NE(Label("1"), Label("10"));
    EXPECT_EQ(Label::OfNumber(7), Label("7"));
    EXPECT_EQ(Label::OfNumber(99).Text(), "99");
}

TEST(Label, TileNumberOnlyForDigits)
{
    EXPECT_EQ(Label("42").TileNumber(), 42);
    EXPECT_EQ(Label("0").TileNumber(), 0);
    // The blank, the no-tile label and a default label all give -1, while "0" above still gives 0.
    EXPECT_EQ(BlankLabel.TileNumber(), -1);
    EXPECT_EQ(NoTileLabel.TileNumber(), -1);
    EXPECT_EQ(Label().TileNumber(), -1);
}
