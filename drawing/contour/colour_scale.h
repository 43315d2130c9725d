#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/colour_ref.h"

// Display modes of a contour plot.
constexpr int kContourDisplayNone = 6034;
constexpr int kContourDisplayLines = 6035;
constexpr int kContourDisplayFilled = 6036;
constexpr int kContourDisplayFilledLines = 6037;

// How the colour table is generated.
constexpr int kColourMethodPalette7 = 6037;
constexpr int kColourMethodInterpolate = 6038;
constexpr int kColourMethodAlternate = 6039;
constexpr int kColourMethodCycle14 = 6040;
constexpr int kColourMethodCycle7 = 6041;

// How interpolated tables move from colour A to colour B.
constexpr int kInterpolateRgb = 6042;
constexpr int kInterpolateHslShortest = 6043;
constexpr int kInterpolateHslLongest = 6044;

// Named colour maps.
constexpr int kColourMapCycle14 = 6045;
constexpr int kColourMapPalette7 = 6047;
constexpr int kColourMapBlueToRed = 6048;
constexpr int kColourMapRedToBlue = 6049;
constexpr int kColourMapWhiteToRed = 6050;
constexpr int kColourMapAlternateCream = 6051;
constexpr int kColourMapWhiteToBlack = 8001;
constexpr int kColourMapBlack = 8002;
constexpr int kColourMapCycle7 = 8003;

// The table holds 62 entries; a plot draws band lists 0 to N, so at most 61 bands.
constexpr int kColourTableSize = 62;
constexpr int kMaxColourSteps = 61;

constexpr int kBrushSolid = 0;
constexpr int kBrushHatched = 2;

struct CColourTableEntry {
  int brush_style = kBrushSolid;
  COLORREF colour = 0xFF0000;
  int hatch = 5;
};

// The value range, the number of bands and the fill colours of a contour
// plot, built from a named colour map. A new scale shows 24 bands from blue at
// the minimum through cyan, green and yellow to red at the maximum.
class CColourScale {
 public:
  CColourScale();

  // The larger value becomes the maximum. A value that is not finite, or is
  // DBL_MAX (unset), is refused: false and nothing changes. `single` is the
  // one value a range widened around it stands for (ContourRangeFor).
  bool SetValueRange(double a, double b, std::optional<double> single = std::nullopt);
  double GetMinimum() const { return m_minimum; }
  double GetMaximum() const { return m_maximum; }
  std::optional<double> GetSingleValue() const { return m_single_value; }
  // Both ends set to finite values.
  bool HasValueRange() const;

  // Method, colours, steps and map code of a named map; other codes are ignored.
  void SetColourMap(int code);
  int GetColourMap() const { return m_map_type; }
  // Fills the colour table from the method, the colours and the steps.
  void BuildColourTable();

  // Clamped to 1..61.
  void SetSteps(int steps);
  int GetSteps() const { return m_steps; }
  // 6034-6037; other codes are ignored.
  void SetDisplayMode(int mode);
  int GetDisplayMode() const { return m_display_mode; }
  void SetGenerationMethod(int method) { m_method = method; }
  int GetGenerationMethod() const { return m_method; }
  void SetInterpolationKind(int kind) { m_interpolation = kind; }
  void SetEndColours(COLORREF a, COLORREF b);
  COLORREF GetColourA() const { return m_colour_a; }
  COLORREF GetColourB() const { return m_colour_b; }

  // The third flag switches contour lines on in the third colour over any
  // display mode; the first two pairs are carried along.
  void SetLineSettings(bool flag1, bool flag2, bool flag3, COLORREF colour1, COLORREF colour2,
                       COLORREF colour3);
  bool GetContourLinesOn() const { return m_line_flags[2]; }
  COLORREF GetContourLineColour() const { return m_line_colours[2]; }

  void SetName(const std::string& name, bool predefined);
  const std::string& GetName() const { return m_name; }
  bool IsPredefined() const { return m_predefined; }

  // Entry i of the table; entry 0 for an index outside 0-61.
  const CColourTableEntry& GetEntry(int index) const;

 private:
  void FillInterpolated();

  std::array<COLORREF, 3> m_line_colours = {0x00FF00, 0xFFFF00, 0x0000FF};
  std::array<bool, 3> m_line_flags = {false, false, false};
  std::string m_name = "Hot to Cold";
  bool m_predefined = true;
  int m_map_type = kColourMapBlueToRed;
  int m_display_mode = kContourDisplayFilled;
  int m_steps = 24;
  int m_method = kColourMethodInterpolate;
  int m_interpolation = kInterpolateHslLongest;
  COLORREF m_colour_a = 0xFF0000;
  COLORREF m_colour_b = 0x0000FF;
  double m_minimum;
  double m_maximum;
  std::optional<double> m_single_value;
  std::array<CColourTableEntry, kColourTableSize> m_table{};
};
