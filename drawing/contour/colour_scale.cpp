/*
 * Holds the settings of a contour colour scale and turns them into a table of fill entries.
 * SetColourMap looks a code up in kMaps and takes over its settings, while the other setters
 * change them singly; none of them touches the table, so BuildColourTable must run before GetEntry
 * shows a change. For the known methods that call either repeats a list of colours over the whole
 * table or has FillInterpolated blend from colour A to colour B over the steps. The value range is
 * kept alongside and has no part in the colours.
 */
#include "drawing/contour/colour_scale.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "drawing/colour_arithmetic.h"

namespace {

const std::vector<COLORREF> kPalette7 = {0x02C0C0C0, 0x0254FCFC, 0x0200A800, 0x02A8A800,
                                         0x02A80000, 0x02A800A8, 0x020000A8};
const std::vector<COLORREF> kCycle14 = {0x000080, 0x0000FF, 0x008000, 0x00FF00, 0x008080,
                                        0x00FFFF, 0x800000, 0xFF0000, 0x800080, 0xFF00FF,
                                        0x808000, 0xFFFF00, 0x808080, 0xC0C0C0};
const std::vector<COLORREF> kCycle7 = {0xFF0000, 0xFFFF00, 0x64FF64, 0x4C9900,
                                       0x00FFFF, 0x0079FF, 0x0000FF};

// One row of kMaps. With sets_colours false, a and b are ignored and the scale keeps its end
// colours. Red is the low byte, so 0xFF0000 is blue.
struct CColourMap {
  int code;
  int method;
  bool sets_colours;
  COLORREF a;
  COLORREF b;
  int kind;  // 0: unchanged
  int steps;
};

constexpr CColourMap kMaps[] = {
    {kColourMapCycle14, kColourMethodCycle14, false, 0, 0, 0, 14},
    {kColourMapPalette7, kColourMethodPalette7, false, 0, 0, 0, 7},
    {kColourMapBlueToRed, kColourMethodInterpolate, true, 0xFF0000, 0x0000FF, kInterpolateHslLongest, 24},
    {kColourMapRedToBlue, kColourMethodInterpolate, true, 0x0000FF, 0xFF0000, kInterpolateHslLongest, 24},
    {kColourMapWhiteToRed, kColourMethodInterpolate, true, 0xFFFFFF, 0x0000FF, kInterpolateRgb, 24},
    {kColourMapAlternateCream, kColourMethodAlternate, true, 0xF0FBFF, 0x000000, 0, 10},
    {kColourMapWhiteToBlack, kColourMethodInterpolate, true, 0xFFFFFF, 0x000000, kInterpolateRgb, 7},
    {kColourMapBlack, kColourMethodAlternate, true, 0x000000, 0x000000, 0, 24},
    {kColourMapCycle7, kColourMethodCycle7, false, 0, 0, 0, 7},
};

// DBL_MAX marks an unset end but is finite, so it needs its own test.
bool IsUsableValue(double value) { return std::isfinite(value) && value != DBL_MAX; }

// Multiplies before dividing so that little is lost to integer division: 255 to 0 at i = 1 of 24
// gives 255 - 10 = 245.
int InterpolateChannel(unsigned a, unsigned b, int i, int steps) {
  const int delta = static_cast<int>(b) - static_cast<int>(a);
  return (static_cast<int>(a) + i * delta / steps) & 0xFF;
}

// The hue path from A to B as a signed distance: the shortest way round
// (6043) or the longest (6044).
double HueTravel(double hue_a, double hue_b, int kind) {
  const double d = std::fabs(hue_b - hue_a);
  const double direction = hue_b >= hue_a ? 1.0 : -1.0;
  // From blue (0.667) to red (0) d is 0.667 and the direct way is down. The longest path keeps it,
  // -0.667 through green; the shortest goes up by 0.333 instead, past 1. Equal hues on the longest
  // path make a full turn, -1.
  const bool other_way = kind == kInterpolateHslShortest ? d > 0.5 : d < 0.5;
  return other_way ? -direction * (1.0 - d) : direction * d;
}

// One turn is enough, as the start lies in 0-1 and the travel in -1 to 1.
double WrapHue(double hue) {
  if (hue > 1.0) return hue - 1.0;
  if (hue < 0.0) return hue + 1.0;
  return hue;
}

}  // namespace

CColourScale::CColourScale() : m_minimum(DBL_MAX), m_maximum(DBL_MAX) {
  // Interpolation writes only the first m_steps entries, so these colours stay in the rest: with
  // 24 steps, entry 24 remains kPalette7[3].
  for (std::size_t i = 0; i < m_table.size(); ++i) m_table[i].colour = kPalette7[i % kPalette7.size()];
  SetColourMap(kColourMapBlueToRed);
  BuildColourTable();
}

bool CColourScale::SetValueRange(double a, double b, std::optional<double> single) {
  if (!IsUsableValue(a) || !IsUsableValue(b)) return false;
  m_minimum = std::min(a, b);
  m_maximum = std::max(a, b);
  // Replaced on each accepted call, so a range given without a single value clears the old one.
  m_single_value = single;
  return true;
}

bool CColourScale::HasValueRange() const {
  return IsUsableValue(m_minimum) && IsUsableValue(m_maximum);
}

void CColourScale::SetColourMap(int code) {
  const auto* map = std::find_if(std::begin(kMaps), std::end(kMaps),
                                 [code](const CColourMap& m) { return m.code == code; });
  if (map == std::end(kMaps)) return;
  m_method = map->method;
  if (map->sets_colours) SetEndColours(map->a, map->b);
  // Maps of kind 0 do not interpolate and leave the earlier kind in place.
  if (map->kind != 0) m_interpolation = map->kind;
  m_steps = map->steps;
  m_map_type = code;
}

void CColourScale::SetSteps(int steps) { m_steps = std::clamp(steps, 1, kMaxColourSteps); }

void CColourScale::SetDisplayMode(int mode) {
  // The range test relies on the four codes being consecutive.
  if (mode >= kContourDisplayNone && mode <= kContourDisplayFilledLines) m_display_mode = mode;
}

void CColourScale::SetEndColours(COLORREF a, COLORREF b) {
  m_colour_a = a;
  m_colour_b = b;
}

void CColourScale::SetLineSettings(bool flag1, bool flag2, bool flag3, COLORREF colour1,
                                   COLORREF colour2, COLORREF colour3) {
  m_line_flags = {flag1, flag2, flag3};
  m_line_colours = {colour1, colour2, colour3};
}

void CColourScale::SetName(const std::string& name, bool predefined) {
  m_name = name;
  m_predefined = predefined;
}

const CColourTableEntry& CColourScale::GetEntry(int index) const {
  if (index < 0 || index >= kColourTableSize) return m_table[0];
  return m_table[static_cast<std::size_t>(index)];
}

void CColourScale::BuildColourTable() {
  m_steps = std::clamp(m_steps, 1, kMaxColourSteps);
  for (int i = 0; i < m_steps; ++i) {
    m_table[static_cast<std::size_t>(i)].brush_style = kBrushSolid;
    m_table[static_cast<std::size_t>(i)].hatch = 5;
  }
  // Fills all 62 entries, also those past the steps; given two colours, even entries get A and odd
  // ones B.
  auto cycle = [this](const std::vector<COLORREF>& colours) {
    for (std::size_t i = 0; i < m_table.size(); ++i) m_table[i].colour = colours[i % colours.size()];
  };
  switch (m_method) {
    case kColourMethodPalette7: cycle(kPalette7); break;
    case kColourMethodCycle14: cycle(kCycle14); break;
    case kColourMethodCycle7: cycle(kCycle7); break;
    case kColourMethodAlternate: cycle({m_colour_a, m_colour_b}); break;
    case kColourMethodInterpolate: FillInterpolated(); break;
    // SetGenerationMethod takes any number; an unknown one leaves the colours as they were.
    default: break;
  }
}

// Entry 0 is colour A and entry steps - 1 colour B; between them the colour
// moves by i / steps (not steps - 1), as the plots have always shown it.
void CColourScale::FillInterpolated() {
  m_table[0].colour = m_colour_a;
  const CHsl a = RgbToHsl(m_colour_a);
  const CHsl b = RgbToHsl(m_colour_b);
  const double hue_travel = HueTravel(a.hue, b.hue, m_interpolation);
  // With 24 steps the loop ends at entry 22, which is 22/24 of the way. One or two steps skip it.
  for (int i = 1; i <= m_steps - 2; ++i) {
    COLORREF colour;
    if (m_interpolation == kInterpolateRgb) {
      colour = MakeColour(InterpolateChannel(RedOf(m_colour_a), RedOf(m_colour_b), i, m_steps),
                          InterpolateChannel(GreenOf(m_colour_a), GreenOf(m_colour_b), i, m_steps),
                          InterpolateChannel(BlueOf(m_colour_a), BlueOf(m_colour_b), i, m_steps));
    } else {
      const double f = static_cast<double>(i) / m_steps;
      CHsl hsl;
      hsl.hue = WrapHue(a.hue + i * hue_travel / m_steps);
      hsl.saturation = a.saturation + f * (b.saturation - a.saturation);
      hsl.lightness = a.lightness + f * (b.lightness - a.lightness);
      colour = HslToRgb(hsl);
    }
    m_table[static_cast<std::size_t>(i)].colour = colour | kPaletteColourFlag;
  }
  // Written last, so a scale of one step shows colour B, not A.
  m_table[static_cast<std::size_t>(m_steps - 1)].colour = m_colour_b;
}
