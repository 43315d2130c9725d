/*
 * Turns the entity's wedges into text: the information report, the side bar's RTF summary, a
 * one-line label and the sentence on scaled wedges, and gives the captions of the filter bits. The
 * wedge and bolt filters are shared state reached through WedgeInfoFilter and BoltInfoFilter;
 * report and side bar ask for the wedge filter's bits on each call, so both follow a change of it.
 * GetWedgeLabelText takes its bits from the caller instead. Each text walks the slots in rising
 * order and leaves out wedges that are not formed.
 */
#include "document/rtf_text.h"
#include "document/scene/wedge_info_filters.h"
#include "document/scene/wedge_scene_host.h"
#include "document/scene/wedges_entity.h"
#include "foundation/report/report.h"
#include "foundation/settings/display_options.h"
#include "foundation/settings/project_settings.h"
#include "model/joint_set_list.h"
#include "model/report_context.h"

#include <cstdio>
#include <memory>

namespace {

struct Caption {
    int bit;
    const char* text;
};

// Rows are found by their bit, not their position, so their order does not matter to a lookup. A
// bit may stand here once only, as the search stops at the first match.
constexpr Caption kWedgeCaptions[] = {
    {0x80, "Wedge Name and Number"},
    {0x20, "Factor of Safety"},
    {0x1, "Wedge Volume"},
    {0x2, "Wedge Weight"},
    {0x80000, "Wedge z-Length"},
    {0x4, "Excavation Face Area"},
    {0x800, "Support Pressure"},
    {0x400000, "Resisting Force"},
    {0x800000, "Driving Force"},
    {0x8, "Shear Force"},
    {0x40, "Apex Height"},
    {0x200, "Apex Angle"},
    {0x1000, "Scaling Parameter"},
    {0x2000, "Scaled By"},
    {0x10, "Sliding Mode"},
    {0x100, "Sliding Joint Orientations"},
    {0x100000, "Sliding Direction (East, North, Up)"},
    {0x200000, "Sliding Direction (Trend, Plunge)"},
    {0x400, "Joint Codes"},
    {0x4000, "Joint Areas"},
    {0x20000, "Joint Persistence"},
    {0x40000, "Joint Trace Lengths "},
    {0x8000, "Joint Normal Forces"},
    {0x10000, "Joint Shear Strengths"},
};

// These bits are numbered apart from the wedge bits: 8 is "Bolt Properties" here but "Shear Force"
// above, so a mask of one filter must not be looked up in the other table.
constexpr Caption kBoltCaptions[] = {
    {8, "Bolt Properties"}, {4, "Wedge Length"},    {2, "Anchorage Length"},
    {16, "Failure Mode"},   {1, "Support Force"},   {32, "Efficiency Factor"},
};

template <std::size_t N>
std::string FindCaption(const Caption (&captions)[N], int bit)
{
    // The whole value is compared, so a mask of several bits, such as 0x3, matches no row and
    // gives the empty string just as an unknown bit does.
    for (const Caption& caption : captions)
        if (caption.bit == bit)
            return caption.text;
    return std::string();
}

constexpr int kGreyColourIndex = 10;
const char* const kRtfParagraph = "\n\\par ";

// The wedge colour of the slot and the sidebar font, in RTF control words.
// The blank ends the last control word: a label starting with a digit would
// otherwise become part of the font size.
std::string ColourFragment(int colour, int font_size)
{
    char text[64];
    // RTF counts font sizes in half points, hence the doubling: colour 3 at size 9 gives
    // "\cf3\f0\fs18 ".
    std::snprintf(text, sizeof text, "\\cf%d\\f%d\\fs%d ", colour, 0, 2 * font_size);
    return text;
}

// The label's items as RTF text, one paragraph each.
std::string RtfParagraphs(const std::string& items)
{
    std::string text;
    std::size_t from = 0;
    while (true) {
        const std::size_t end = items.find('\n', from);
        // Each item is escaped on its own and the paragraph mark added afterwards, so that the
        // mark stays a control word. "a\nb" gives a, the mark, b; an empty text gives one empty
        // item.
        text += EscapeRtfText(items.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos)
            return text;
        text += kRtfParagraph;
        from = end + 1;
    }
}

}  // namespace

std::string CEnt_Wedges::GetWedgeColumnName(int bit)
{
    return FindCaption(kWedgeCaptions, bit);
}

std::string CEnt_Wedges::GetBoltColumnName(int bit)
{
    return FindCaption(kBoltCaptions, bit);
}

void CEnt_Wedges::SetWedgeDataFilter(const CInfoFilterList& list)
{
    WedgeInfoFilter() = list;
    WedgeInfoFilter().Exchange(true);
}

void CEnt_Wedges::GetWedgeDataFilter(CInfoFilterList& list)
{
    list = WedgeInfoFilter();
}

void CEnt_Wedges::SetBoltDataFilter(const CInfoFilterList& list)
{
    BoltInfoFilter() = list;
    BoltInfoFilter().Exchange(true);
}

void CEnt_Wedges::GetBoltDataFilter(CInfoFilterList& list)
{
    list = BoltInfoFilter();
}

int CEnt_Wedges::GetWedgeDataFilterFlags()
{
    return ShownFilterBits(WedgeInfoFilter());
}

int CEnt_Wedges::GetBoltDataFilterFlags()
{
    return ShownFilterBits(BoltInfoFilter());
}

void CEnt_Wedges::ResetDataFilters()
{
    ResetInfoFilters();
}

void CEnt_Wedges::WriteInfoSummary(CReport& report) const
{
    // Unrestricted, so perimeter and end wedges are both reported whether visible or not; the last
    // two arguments are then not looked at.
    WriteWedgeReport(report, false, false, -1);
}

void CEnt_Wedges::WriteWedgeReport(CReport& report, bool restricted, bool ends, int end_slot) const
{
    CReportSection* section =
        report.AddSection(std::make_unique<CReportSection>(kReportSectionWedgeInformation));
    // The heading goes in before the test for wedges, so that a report without any still has the
    // section, with the reason below it.
    section->AddLine(kReportFormatHeading, "Wedge Information");
    if (m_wedges.empty()) {
        section->AddBlankLine();
        section->AddLine(kReportFormatText, m_cancelled ? "Not Available (the computation was cancelled)"
                                                        : "Not Available (no opening section)");
        return;
    }
    const CUnitSystem& units = ReportUnits(report);
    const CJointSetList& joints = m_host->GetJointSetList();
    const CDisplayOptions& options = GetDisplayOptions();
    // The name is taken out of the bits because it already stands in each wedge's subheading.
    const int bits = GetWedgeDataFilterFlags() & ~kWedgeInfoName;
    for (int slot = 0; slot <= GetLastWedgeIndex(); ++slot) {
        const CWedgeDisplay& wedge = *m_wedges[static_cast<std::size_t>(slot)];
        if (!wedge.IsFormed())
            continue;
        if (restricted) {
            // For end wedges end_slot decides and visibility is not asked: -1 lists them all, 9
            // lists slot 9 alone. Perimeter wedges are listed when visible.
            const bool listed = ends ? wedge.IsEndWedge() && (end_slot == -1 || end_slot == slot)
                                     : !wedge.IsEndWedge() && IsVisible(slot);
            if (!listed)
                continue;
        }
        section->AddBlankLine();
        section->AddLine(kReportFormatSubHeading, wedge.GetLabel(kWedgeInfoName, units, joints, "", options));
        // The object lives until the end of this pass, so it spans the wedge's items but neither
        // its own subheading nor the next one.
        CReportIndent indent(section);
        wedge.WriteReportItems(*section, bits, units, joints, options);
    }
}

std::string CEnt_Wedges::GetSideBarSummary(int font_size, int view_kind, int end_slot) const
{
    const bool end_view = view_kind == kViewEndSupportDesigner || view_kind == kViewEndWedges;
    const bool grey_unlisted = GetDisplayOptions().m_grey_sidebar_text != 0;
    const int bits = GetWedgeDataFilterFlags();
    std::string summary;
    bool any = false;
    for (int slot = 0; slot <= GetLastWedgeIndex(); ++slot) {
        const CWedgeDisplay& wedge = *m_wedges[static_cast<std::size_t>(slot)];
        if (!wedge.IsFormed() || (end_view && !wedge.IsEndWedge()))
            continue;
        // Visibility decides in most views. The end wedge view lists each end wedge regardless of
        // it, and the end designer just end_slot; what is not listed is greyed or left out, as the
        // display option says.
        bool listed = IsVisible(slot);
        if (view_kind == kViewEndWedges)
            listed = true;
        else if (view_kind == kViewEndSupportDesigner)
            listed = slot == end_slot;
        if (!listed && !grey_unlisted)
            continue;
        // The slot number serves directly as the RTF colour index, so the colour table this text
        // is put under must keep the slot colours in slot order and grey at index 10.
        summary += ColourFragment(listed ? slot : kGreyColourIndex, font_size);
        // A flag, not the slot number, tells whether a separator is due, since the first slots may
        // have been skipped. Two paragraph marks leave an empty line between wedges.
        if (any)
            summary += std::string(kRtfParagraph) + kRtfParagraph;
        summary += RtfParagraphs(wedge.GetLabel(bits, Units(), m_host->GetJointSetList(), "\n", GetDisplayOptions()));
        any = true;
    }
    return summary;
}

// A slot stays visible when its wedge does not form (a pane that shows all
// wedges), and such a wedge's label is only its name, "not formed wedge
// [n]": the label is that of the first wedge that is shown, as the pane's
// single formed wedge is.
std::string CEnt_Wedges::GetWedgeLabelText(int bits) const
{
    for (int slot = 0; slot <= GetLastWedgeIndex(); ++slot)
        if (WedgeIsShown(slot))
            return m_wedges[static_cast<std::size_t>(slot)]->GetLabel(bits, Units(), m_host->GetJointSetList(), ",  ",
                                                                      GetDisplayOptions());
    return std::string();
}

std::string CEnt_Wedges::GetScaledWedgesText() const
{
    int shown = 0;
    std::string numbers;
    int scaled = 0;
    for (int slot = 0; slot <= GetLastWedgeIndex(); ++slot) {
        if (!WedgeIsShown(slot))
            continue;
        ++shown;
        // Both the host's setting for the slot and the wedge itself must say scaled; a wedge
        // failing either still counts as shown.
        if (!m_host->IsSlotScaled(slot) || !m_wedges[static_cast<std::size_t>(slot)]->IsScaled())
            continue;
        if (scaled++ > 0)
            numbers += ", ";
        numbers += std::to_string(slot + 1);
    }
    // This test has to come before the next one: with no wedge shown both counts are 0, and
    // equality would report all wedges as scaled. With slots 0, 2 and 5 shown and 0 and 5 scaled,
    // the counts are 3 and 2 and the text is "Wedges 1, 5 Scaled".
    if (scaled == 0)
        return std::string();
    if (scaled == shown)
        return "All Wedges Scaled";
    return (scaled == 1 ? "Wedge " : "Wedges ") + numbers + " Scaled";
}
