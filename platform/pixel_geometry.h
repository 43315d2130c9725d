#pragma once

#include <algorithm>

// Integer device coordinates: x to the right, y downwards.
struct CPixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const CPixelPoint&, const CPixelPoint&) = default;
};

struct CPixelSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const CPixelSize&, const CPixelSize&) = default;
};

// A device rectangle; right and bottom lie just outside it, as every
// rectangle of the drawing surface does.
struct CPixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }

  CPixelRect Normalized() const {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right),
            std::max(top, bottom)};
  }
  CPixelRect Inflated(int dx, int dy) const {
    return {left - dx, top - dy, right + dx, bottom + dy};
  }
  CPixelRect Intersected(const CPixelRect& other) const {
    CPixelRect result{std::max(left, other.left), std::max(top, other.top),
                      std::min(right, other.right), std::min(bottom, other.bottom)};
    if (result.IsEmpty()) return {};
    return result;
  }
  bool Contains(const CPixelPoint& p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  friend bool operator==(const CPixelRect&, const CPixelRect&) = default;
};
