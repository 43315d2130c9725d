#pragma once

#include <array>
#include <string>

#include "foundation/settings/display_options.h"

class CTeskraDoc;

// Colour index of the grey in which the side bar lists the wedges not shown.
inline constexpr int kSideBarGreyColourIndex = kWedgeColourCount;
inline constexpr unsigned kSideBarGreyLevel = 224;

// The start of the side bar's wedge information: the font table with the
// side-bar face as font 0 and a colour table whose entry i (0-9) is wedge
// i + 1's colour and whose entry 10 is the grey the wedges entity's rows use.
std::string MakeSideBarRtfHeader(const std::string& face, const std::array<COLORREF, kWedgeColourCount>& colours);

// The side bar's wedge information for a view of the kind: the header and
// the wedges entity's rows in the side-bar font (end_choice: the end wedge the
// end support designer lists, 6503 for none), without the closing brace.
// Empty for a document without a wedges entity.
std::string MakeWedgeInformationRtf(const CTeskraDoc& document, int view_kind, int end_choice);
