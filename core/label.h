// SPDX-License-Identifier: GPL-3.0-or-later
// The text that stands in a board cell: a tile's number, the blank, or a label that matches nothing.
#pragma once

#include <compare>
#include <string_view>

class Label {
public:
    constexpr Label() = default;
    // At most two characters are kept: every label the game makes is "1" to "99", " " or "!".
    constexpr Label(const char* text)
    {
        for (int i = 0; i < 2 && text[i] != '\0'; ++i)
            chars[i] = text[i];
    }

    // The decimal text of n, 0 <= n <= 99, without a leading zero.
    static constexpr Label OfNumber(int n)
    {
        Label label;
        if (n >= 10) {
            label.chars[0] = char('0' + n / 10);
            label.chars[1] = char('0' + n % 10);
        } else {
            label.chars[0] = char('0' + n);
        }
        return label;
    }

    constexpr std::string_view Text() const { return std::string_view(chars); }

    // The tile number that the label spells, or -1 when it is not the label of a tile button 0..99.
    constexpr int TileNumber() const
    {
        const std::string_view text = Text();
        if (text.empty())
            return -1;
        int number = 0;
        for (char c : text) {
            if (c < '0' || c > '9')
                return -1;
            number = number * 10 + (c - '0');
        }
        return number;
    }

    // Labels compare as texts, character by character: "1" < "10" < "2" < "9".
    friend constexpr bool operator==(const Label& a, const Label& b) { return a.Text() == b.Text(); }
    friend constexpr std::strong_ordering operator<=>(const Label& a, const Label& b) { return a.Text() <=> b.Text(); }

private:
    char chars[3] = {};
};

inline constexpr Label BlankLabel{" "};
inline constexpr Label NoTileLabel{"!"};
