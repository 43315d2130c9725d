#pragma once

#include "platform/colour_ref.h"

#include <array>
#include <string>
#include <vector>

class CContourLegendData;
class CDisplayOptions;
class CEnt_MeasureLine;
class CTeskraDoc;
class CViewTransform;

// The gap between a pane's edge and its corner texts, in pixels.
inline constexpr int kOverlayMargin = 5;

// What a 3D pane shows, as far as its texts go.
struct COverlayPane {
    int projection = 104;
    // -1: all wedges; otherwise the n-th formed wedge (of the ends only with
    // the end flag).
    int wedge = -1;
    bool end_wedges = false;
    int view_kind = 118;
};

// The four texts of a pane: the wedge's name, its factor of safety, its
// other data or the pane's title, and nothing; or, while measuring, the
// measuring line's lengths, angles, start and end.
using COverlayTexts = std::array<std::string, 4>;

// One line of the legend in a pane's top left corner, with a colour block
// in front when it has a swatch.
struct COverlayLegendEntry {
    bool swatch = false;
    COLORREF colour = 0;
    std::string text;
    // A line that keys several neighbouring bands shows all their colours
    // side by side in its swatch; empty for a line of one colour.
    std::vector<COLORREF> band_colours;
};
using COverlayLegendList = std::vector<COverlayLegendEntry>;

// The minimum and maximum lines of the stress contours at a pane's bottom.
struct CStressRangeLines {
    bool applies = false;
    // The lines are drawn (the corner texts are on).
    bool drawn = false;
    std::string minimum;
    std::string maximum;
    COLORREF minimum_colour = 0xFF0000;
    COLORREF maximum_colour = 0xFF0000;
};

// "Top", "Front", "Side", "Perspective"; a steep tunnel's top pane looks
// along its axis ("Side") and its front pane down on it ("Top").
std::string GetPaneTitle(int projection, bool steep);
// The measuring line whose texts the panes show in the document's mode
// (measuring lengths, moving a spot bolt); null in any other mode.
const CEnt_MeasureLine* GetOverlayMeasureLine(const CTeskraDoc& document);
COverlayTexts BuildOverlayTexts(const CTeskraDoc& document, const COverlayPane& pane, const CViewTransform& overlay,
                                bool active_mark);
// The pane title with the scaled wedges and the active pane's " *", or the
// data of the one wedge the pane shows: the bottom line outside the
// measuring modes.
std::string GetBottomLine(const CTeskraDoc& document, const COverlayPane& pane, bool active);

void AddTitleEntries(COverlayLegendList& list, const CTeskraDoc& document, const COverlayPane& pane,
                     const CViewTransform& overlay);
void AddBoltModeEntries(COverlayLegendList& list, const CTeskraDoc& document);
// One swatch line per failure mode bit of the mask, in the order of the bits.
void AddBoltModeEntries(COverlayLegendList& list, int failure_modes, const CDisplayOptions& options);
// The lines a pane's legend may take, from the top line down to the one
// above the two bottom lines (the stress range or the pane's texts), so
// that it covers none of them.
int GetOverlayLegendRows(int pane_height, int line_height);
void AddStressIntervalEntries(COverlayLegendList& list, const CTeskraDoc& document, int rows);
// Swatch lines for the bands of the legend, "<low> to <high>", the
// boundaries printed with `decimals` or with as many more as make every two
// neighbouring boundaries of different value read differently, so that no
// band of an interval finer than the decimals reads "0.01 to 0.01" beside
// another. One line per band when they fit in `rows` lines; else each line
// keys the same number of neighbouring bands (the last one what is left),
// from the low end of the first to the high end of the last, so that every
// band still has its key. No line when `rows` is below 1.
void AddStressIntervalEntries(COverlayLegendList& list, const CContourLegendData& legend, int decimals,
                              const CDisplayOptions& options, int rows);
// The legend of a pane with room for `rows` lines.
COverlayLegendList BuildLegendList(const CTeskraDoc& document, const COverlayPane& pane,
                                   const CViewTransform& overlay, int rows);
CStressRangeLines GetStressRangeLines(const CTeskraDoc& document);
// Black on a light background (R + G + B of 384 or more), white otherwise.
COLORREF GetOverlayBaseColour(COLORREF background);
