#pragma once

#include <cstdint>

// A colour as the settings and the drawing code keep it: 0x00BBGGRR.
using COLORREF = std::uint32_t;

constexpr COLORREF MakeColour(int red, int green, int blue)
{
    return static_cast<COLORREF>(red & 0xFF) | (static_cast<COLORREF>(green & 0xFF) << 8) |
           (static_cast<COLORREF>(blue & 0xFF) << 16);
}
constexpr int RedOf(COLORREF colour) { return static_cast<int>(colour & 0xFF); }
constexpr int GreenOf(COLORREF colour) { return static_cast<int>((colour >> 8) & 0xFF); }
constexpr int BlueOf(COLORREF colour) { return static_cast<int>((colour >> 16) & 0xFF); }

// The grey a colour prints as: 0.30 R + 0.59 G + 0.11 B, truncated, in all
// three channels. Every grey drawing of the program goes through this one
// weighting so that screen, print and export agree.
COLORREF ToGrey(COLORREF colour);
