/*
 * Turns the state of the document into the strings and colours laid over a 3D pane; nothing is
 * drawn here. BuildOverlayTexts chooses between measuring texts, the data of a single shown wedge
 * and the pane's title, while GetBottomLine makes the last two choices for the bottom line alone.
 * BuildLegendList stacks title, bolt mode and stress entries in one list, and the stress bands get
 * the rows the others left. GetStressRangeLines supplies the minimum and maximum lines separately.
 * What a pane shows is read from the wedges through a CWedgePaneScope, which has to exist before
 * they are asked.
 */
#include "view3d/overlay_texts.h"

#include "document/scene/measure_line_entity.h"
#include "document/scene/wedge_scene_host.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "drawing/contour/boundary_texts.h"
#include "drawing/view_transform.h"
#include "foundation/settings/bolt_failure_modes.h"
#include "foundation/settings/field_stress_names.h"
#include "foundation/text/number_format.h"
#include "foundation/units/unit_system.h"

#include <algorithm>

namespace {

constexpr int kNameBit = kWedgeInfoName;
constexpr int kSafetyFactorBit = kWedgeInfoSafetyFactor;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kLightBackground = 384;

// The wedge data chosen in the filter, less the name and the safety factor. Those two have texts
// of their own in BuildOverlayTexts, so leaving their bits in would print them twice.
int OtherDataBits()
{
    return CEnt_Wedges::GetWedgeDataFilterFlags() & ~(kNameBit | kSafetyFactorBit);
}

// Joins the parts of the title, for instance "Top", then " - " and the scaled wedges text when
// there is one, then " *" for the active pane. The wedges are dereferenced unchecked, so callers
// must have ruled out null first.
std::string TitleLine(const CTeskraDoc& document, const COverlayPane& pane, bool active_mark)
{
    std::string title = GetPaneTitle(pane.projection, document.GetProjectSettings().IsSteepTunnel());
    const std::string scaled = document.GetWedges()->GetScaledWedgesText();
    if (!scaled.empty())
        title += " - " + scaled;
    if (active_mark)
        title += " *";
    return title;
}

// A true result also proves that the wedges exist; the stress functions below dereference them on
// the strength of it. The null test therefore has to stay in this condition.
bool HasStressLegend(const CTeskraDoc& document)
{
    return document.GetWedges() != nullptr && document.GetDisplayOptions().m_opengl_stress_legend != 0 &&
           document.GetFieldStressSettings().HasStressContours();
}

// Returns the number alone, and the caller appends the unit. The decimals come from the same
// quantity that sets the starting decimals of the legend's boundaries.
std::string StressValue(const CTeskraDoc& document, double value)
{
    return document.GetDisplayOptions().m_decimal_places.FormatValue(kQuantityForce, value);
}

// The legend's boundaries with the fewest decimals, from `decimals` up, at
// which no boundary reads like a neighbour of another value.
std::vector<std::string> BoundaryTexts(const CContourLegendData& legend, int decimals)
{
    std::vector<double> values;
    // The loop includes GetEntryCount() itself because n bands have n + 1 boundaries. Text i is
    // thus the low end of band i and text i + 1 its high end.
    for (int i = 0; i <= legend.GetEntryCount(); ++i)
        values.push_back(legend.GetIntervalValue(i));
    return DistinctBoundaryTexts(values, decimals, [](int places, double value) { return FormatNumber(places, value); });
}

}  // namespace

std::string GetPaneTitle(int projection, bool steep)
{
    switch (projection) {
    case 101: return steep ? "Side" : "Top";
    case 102: return steep ? "Top" : "Front";
    case 103: return "Side";
    case 104: return "Perspective";
    // An unknown projection gives an empty title rather than an error.
    default: return std::string();
    }
}

// The result can be null even in the two measuring modes, for example when no wedges exist while
// spot bolts are moved, so callers have to test it.
const CEnt_MeasureLine* GetOverlayMeasureLine(const CTeskraDoc& document)
{
    switch (document.GetEditMode()) {
    case kEditModeMeasure: return document.GetMeasureLine();
    case kEditModeMoveSpotBolts:
        return document.GetWedges() != nullptr ? document.GetWedges()->GetMovingSpotBoltLine() : nullptr;
    default: return nullptr;
    }
}

// The first case that applies wins: a measuring line, then a single shown wedge, then the title.
// Without wedges or a measuring line all four texts stay empty.
COverlayTexts BuildOverlayTexts(const CTeskraDoc& document, const COverlayPane& pane, const CViewTransform& overlay,
                                bool active_mark)
{
    COverlayTexts texts;
    const int mode = document.GetEditMode();
    if (mode == kEditModeMoveSpotBolts && document.GetWedges() == nullptr)
        return texts;
    // A measuring line replaces the wedge texts altogether. When the mode has no line yet, control
    // falls through to the wedge texts.
    if (const CEnt_MeasureLine* line = GetOverlayMeasureLine(document)) {
        const CMeasureTexts measure = line->GetMeasureTexts(overlay, pane.projection);
        return {measure.lengths, measure.angles, measure.start, measure.end};
    }
    CEnt_Wedges* wedges = document.GetWedges();
    if (wedges == nullptr)
        return texts;
    // The queries below take no pane argument, so this scope carries the pane's choice to the
    // wedges. It must be built before them and stay alive until the last label has been read.
    const CWedgePaneScope scope(*wedges, pane.wedge, pane.end_wedges, pane.view_kind);
    int slot = -1;
    if (const CWedgeDisplay* wedge = wedges->GetSingleShownWedge(slot)) {
        texts[0] = wedges->GetWedgeLabelText(kNameBit);
        // The suffix needs both the document's flag for this slot and the displayed wedge's own
        // state; one of them alone adds nothing.
        if (document.IsSlotScaled(slot) && wedge->IsScaled())
            texts[0] += " Scaled";
        texts[1] = wedges->GetWedgeLabelText(kSafetyFactorBit);
        texts[2] = wedges->GetWedgeLabelText(OtherDataBits());
        return texts;
    }
    // With no single wedge to describe, the title takes texts[2], where the wedge data would
    // stand. The first text is used only in an end pane, and the second stays empty.
    if (pane.end_wedges)
        texts[0] = "No End Wedges Formed";
    texts[2] = TitleLine(document, pane, active_mark);
    return texts;
}

// Makes the same choice between wedge data and title as BuildOverlayTexts, but does not look at
// the edit mode. The name and safety factor are left out of the wedge data here too.
std::string GetBottomLine(const CTeskraDoc& document, const COverlayPane& pane, bool active)
{
    CEnt_Wedges* wedges = document.GetWedges();
    if (wedges == nullptr)
        return std::string();
    const CWedgePaneScope scope(*wedges, pane.wedge, pane.end_wedges, pane.view_kind);
    int slot = -1;
    if (wedges->GetSingleShownWedge(slot) != nullptr)
        return wedges->GetWedgeLabelText(OtherDataBits());
    return TitleLine(document, pane, active);
}

void AddTitleEntries(COverlayLegendList& list, const CTeskraDoc& document, const COverlayPane& pane,
                     const CViewTransform& overlay)
{
    // The active mark affects only the title in texts[2], which is not copied to the legend, so
    // false loses nothing. While measuring, the two texts taken are the lengths and the angles.
    const COverlayTexts texts = BuildOverlayTexts(document, pane, overlay, false);
    for (std::size_t i : {0u, 1u})
        if (!texts[i].empty())
            list.push_back({false, kBlack, texts[i], {}});
}

// Adds lines only while the force diagram or the force colouring is switched on, since either one
// is enough to need the key.
void AddBoltModeEntries(COverlayLegendList& list, const CTeskraDoc& document)
{
    const CDisplayOptions& options = document.GetDisplayOptions();
    CEnt_Wedges* wedges = document.GetWedges();
    if (wedges == nullptr || (options.m_bolt_force_diagram == 0 && options.m_bolt_force_colouring == 0))
        return;
    AddBoltModeEntries(list, wedges->GetBoltFailureModes(), options);
}

// Bits of the mask outside this list are ignored, and a mask of 0 adds no line.
void AddBoltModeEntries(COverlayLegendList& list, int failure_modes, const CDisplayOptions& options)
{
    for (int bit : {kBoltFailurePullout, kBoltFailureTensile, kBoltFailureStripping, kBoltFailureShear,
                    kBoltFailureCompression, kBoltFailureUserDefined})
        if ((failure_modes & bit) != 0)
            list.push_back({true, options.GetBoltFailureColour(bit), "Bolt Mode: " + BoltFailureModeName(bit), {}});
}

int GetOverlayLegendRows(int pane_height, int line_height)
{
    // Guards the division below.
    if (line_height <= 0)
        return 0;
    // Line i stands on y = (i + 1) h; the last may stand one line above the
    // upper bottom line (y = height - h - margin), so that no two touch.
    constexpr int kBottomLines = 2;
    // With a pane 400 high and lines of 16, (400 - 5) / 16 gives 24, less 2 leaves 22 rows. The
    // last stands on y = 352, more than a line above the upper bottom line at 379. A pane too low
    // for any row would go negative and is held at 0.
    return std::max(0, (pane_height - kOverlayMargin) / line_height - kBottomLines);
}

// An invalid range adds no bands; GetStressRangeLines reports that case in words at the bottom of
// the pane.
void AddStressIntervalEntries(COverlayLegendList& list, const CTeskraDoc& document, int rows)
{
    if (!HasStressLegend(document) || !document.GetWedges()->GetStressRange().IsValid())
        return;
    const CDisplayOptions& options = document.GetDisplayOptions();
    AddStressIntervalEntries(list, document.GetWedges()->GetStressLegend(),
                             options.m_decimal_places.GetDecimals(kQuantityForce), options, rows);
}

void AddStressIntervalEntries(COverlayLegendList& list, const CContourLegendData& legend, int decimals,
                              const CDisplayOptions& options, int rows)
{
    const int bands = legend.GetEntryCount();
    // BuildLegendList can pass zero or fewer rows once the other entries have used them up, and
    // zero would divide by zero below.
    if (rows < 1 || bands < 1)
        return;
    // One value throughout: its colour keyed once, with that value.
    if (const std::optional<double> value = legend.GetSingleValue()) {
        list.push_back({true, options.MapColour(legend.GetEntryForValue(*value).colour),
                        WithoutNegativeZero(FormatNumber(decimals, *value)), {}});
        return;
    }
    // Rounds up so that the lines never exceed the rows. Ten bands in 4 rows give (10 + 3) / 4 = 3
    // per line, so the lines key 3, 3, 3 and 1 bands.
    const int per_line = (bands + rows - 1) / rows;
    const std::vector<std::string> bounds = BoundaryTexts(legend, decimals);
    for (int first = 0; first < bands; first += per_line) {
        const int end = std::min(bands, first + per_line);
        // The text bounds[end] is the high end of band end - 1. It exists even for the last line,
        // where end equals the number of bands, because there is one boundary more than bands.
        COverlayLegendEntry entry{true, options.MapColour(legend.GetEntry(first).colour),
                                  bounds[static_cast<std::size_t>(first)] + " to " +
                                      bounds[static_cast<std::size_t>(end)],
                                  {}};
        // With one band per line the list stays empty and the entry's single colour is used.
        for (int band = first; per_line > 1 && band < end; ++band)
            entry.band_colours.push_back(options.MapColour(legend.GetEntry(band).colour));
        list.push_back(std::move(entry));
    }
}

COverlayLegendList BuildLegendList(const CTeskraDoc& document, const COverlayPane& pane,
                                   const CViewTransform& overlay, int rows)
{
    COverlayLegendList list;
    AddTitleEntries(list, document, pane, overlay);
    AddBoltModeEntries(list, document);
    // The stress bands must come last, because the rows left depend on the lines already added: 10
    // rows with 5 lines taken leave 5. The size is cast to int first so that the difference can go
    // negative instead of wrapping.
    AddStressIntervalEntries(list, document, rows - static_cast<int>(list.size()));
    return list;
}

// Fills the result in stages: nothing without a stress legend, then the colours, then the texts if
// the corner texts are on. The colours are therefore set even when drawn stays false.
CStressRangeLines GetStressRangeLines(const CTeskraDoc& document)
{
    CStressRangeLines lines;
    if (!HasStressLegend(document))
        return lines;
    lines.applies = true;
    const CEnt_Wedges& wedges = *document.GetWedges();
    const CDisplayOptions& options = document.GetDisplayOptions();
    const bool valid = wedges.GetStressRange().IsValid();
    const CContourLegendData& legend = wedges.GetStressLegend();
    if (valid && legend.GetEntryCount() > 0) {
        lines.minimum_colour = legend.GetEntry(0).colour;
        lines.maximum_colour = legend.GetEntry(legend.GetEntryCount() - 1).colour;
        // One value throughout: both ends wear the one colour every face does.
        if (const std::optional<double> value = legend.GetSingleValue())
            lines.minimum_colour = lines.maximum_colour = legend.GetEntryForValue(*value).colour;
    }
    // Mapping comes after the choice, so the default colours kept for an invalid range or an empty
    // legend are mapped as well.
    lines.minimum_colour = options.MapColour(lines.minimum_colour);
    lines.maximum_colour = options.MapColour(lines.maximum_colour);
    if (options.m_opengl_view_label_text == 0)
        return lines;
    lines.drawn = true;
    const std::string name = FieldStressContourName(document.GetFieldStressSettings().GetContourDataType());
    // A failed range still fills both lines, with the headline in maximum and the explanation in
    // minimum.
    if (!valid) {
        lines.minimum = "( failed to calculate data for any of the elements )";
        lines.maximum = "No " + name + " data available";
        return lines;
    }
    const std::string unit = document.GetProjectSettings().GetUnitSystem().GetStressLabel(kUnitFormShort);
    lines.minimum = "Minimum " + name + ": " + StressValue(document, wedges.GetStressRange().GetMin()) + " " + unit;
    lines.maximum = "Maximum " + name + ": " + StressValue(document, wedges.GetStressRange().GetMax()) + " " + unit;
    return lines;
}

// A grey of 128 in each channel sums to 384 and gets black, while one of 127 sums to 381 and gets
// white.
COLORREF GetOverlayBaseColour(COLORREF background)
{
    const unsigned sum = RedOf(background) + GreenOf(background) + BlueOf(background);
    return sum >= kLightBackground ? kBlack : kWhite;
}
