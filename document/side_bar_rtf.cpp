/*
 * Builds the RTF text of the side bar's wedge information: a header with the fonts and colours
 * from the display options, then the rows the wedges entity writes. The rows pick colours by
 * position in the header's table, so its order must not change on its own.
 */
#include "document/side_bar_rtf.h"

#include "document/rtf_text.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"

namespace {

std::string ColourEntry(COLORREF colour)
{
    // The semicolon ends the entry and so sets the numbering; the grey becomes
    // \red224\green224\blue224;.
    return "\\red" + std::to_string(RedOf(colour)) + "\\green" + std::to_string(GreenOf(colour)) + "\\blue" +
           std::to_string(BlueOf(colour)) + ";";
}

}  // namespace

std::string MakeSideBarRtfHeader(const std::string& face, const std::array<COLORREF, kWedgeColourCount>& colours)
{
    // The blank after \froman ends the control word: a face such as "cmr10"
    // would otherwise run into it.
    std::string header = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\froman " + EscapeRtfText(face) +
                         ";}{\\f1\\fswiss Arial;}{\\f2\\ftech Symbol;}}\n{\\colortbl ";
    // No empty entry comes first, so the first wedge's colour is entry 0.
    for (COLORREF colour : colours)
        header += ColourEntry(colour);
    header += ColourEntry(MakeColour(kSideBarGreyLevel, kSideBarGreyLevel, kSideBarGreyLevel));
    return header + "}\n";
}

std::string MakeWedgeInformationRtf(const CTeskraDoc& document, int view_kind, int end_choice)
{
    const CEnt_Wedges* wedges = document.GetWedges();
    if (wedges == nullptr)
        return std::string();
    const CDisplayOptions& options = document.GetDisplayOptions();
    std::array<COLORREF, kWedgeColourCount> colours{};
    for (int i = 0; i < kWedgeColourCount; ++i)
        colours[static_cast<std::size_t>(i)] = options.GetWedgeColour(i);
    CLogFont font;
    int point_size = 0;
    options.GetSidebarFont(font, point_size);
    std::string text = MakeSideBarRtfHeader(font.faceName, colours);
    // Without wedges the result is the header alone, not an empty string.
    if (wedges->GetLastWedgeIndex() >= 0)
        text += wedges->GetSideBarSummary(point_size, view_kind, end_choice);
    return text;
}
