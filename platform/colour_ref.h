#pragma once

#include <cstdint>

// A colour word as the program stores it everywhere: 0x00BBGGRR.
using COLORREF = std::uint32_t;

// Colours picked from a palette carry this flag in the top byte; it says
// nothing about the colour itself and is masked off wherever one is used.
constexpr COLORREF kPaletteColourFlag = 0x02000000;

constexpr COLORREF MakeColour(unsigned red, unsigned green, unsigned blue) {
  return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}

constexpr unsigned RedOf(COLORREF colour) { return colour & 0xFFu; }
constexpr unsigned GreenOf(COLORREF colour) { return (colour >> 8) & 0xFFu; }
constexpr unsigned BlueOf(COLORREF colour) { return (colour >> 16) & 0xFFu; }

constexpr COLORREF WithoutPaletteFlag(COLORREF colour) {
  return colour & ~kPaletteColourFlag;
}
