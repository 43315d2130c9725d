/*
 * Translates wedge selection codes to display texts and back through one table, and tests whether
 * a slot belongs to a selection. Slot texts are parsed by comparing with the text function's own
 * output, so the two directions agree.
 */
#include "document/wedge_selection.h"

#include <array>

#include "foundation/text/printf_text.h"

namespace {

struct SSelectionText {
    int code;
    const char* text;
};

constexpr std::array<SSelectionText, 6> kSelectionTexts{{
    {kWedgeSelectionAll, "All Wedges"},
    {kWedgeSelectionUserDefined, "User Defined"},
    {kWedgeSelectionBelowDesign, "FOS < Design"},
    {kWedgeSelectionNone, "No Wedges"},
    {kWedgeSelectionPerimeter, "Perimeter Wedges"},
    {kWedgeSelectionEnds, "End Wedges"},
}};

constexpr int kSlotCount = 10;

}  // namespace

std::string GetWedgeSelectionText(int code, bool /*form*/)
{
    for (const SSelectionText& entry : kSelectionTexts) {
        if (entry.code == code)
            return entry.text;
    }
    return FormatText("Wedge %d", code);
}

int ParseWedgeSelection(const std::string& text, bool /*form*/)
{
    for (const SSelectionText& entry : kSelectionTexts) {
        if (text == entry.text)
            return entry.code;
    }
    // Only slots 0 to 9 are tried, so "Wedge 12" falls through to the perimeter code.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (text == GetWedgeSelectionText(slot))
            return slot;
    }
    return kWedgeSelectionPerimeter;
}

bool IsSlotInWedgeSelection(int slot, int selection)
{
    switch (selection) {
    case kWedgeSelectionAll:
        return slot >= 0 && slot < kSlotCount;
    case kWedgeSelectionPerimeter:
        return slot >= 0 && slot < 8;
    case kWedgeSelectionEnds:
        return slot == 8 || slot == 9;
    // Codes 6501 to 6503 land here too and match no slot from 0 to 9.
    default:
        return slot == selection;
    }
}
