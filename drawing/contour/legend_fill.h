#pragma once

#include <cstddef>
#include <vector>

#include "platform/colour_ref.h"

// The fill of one legend swatch: a solid colour, or a hatch in that colour.
struct CLegendFillEntry {
  COLORREF colour = 0xFF0000;
  int hatch = 2;
  bool solid = true;

  void Set(COLORREF new_colour, int new_hatch, bool new_solid) {
    colour = new_colour;
    hatch = new_hatch;
    solid = new_solid;
  }
};

class CLegendFillArray {
 public:
  void Add(const CLegendFillEntry& entry) { m_entries.push_back(entry); }
  void Copy(const CLegendFillArray& other) { m_entries = other.m_entries; }
  void RemoveAll() { m_entries.clear(); }
  std::size_t GetSize() const { return m_entries.size(); }
  const CLegendFillEntry& operator[](std::size_t i) const { return m_entries[i]; }

 private:
  std::vector<CLegendFillEntry> m_entries;
};
