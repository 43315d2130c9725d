#pragma once

#include <string>

#include "document/combination_result.h"
#include "document/quantity_names.h"
#include "document/wedge_selection.h"

class CClipboard;

// The joint-combination results with how they are summarised: which wedges
// count and which two quantities are shown. The model file keeps the three
// codes; the results themselves are recomputed, never stored.
class CCombinationSettings : public CCombinationResults
{
public:
    int GetWedgeSelection() const { return m_wedge_selection; }
    void SetWedgeSelection(int code) { m_wedge_selection = code; }
    int GetQuantityOne() const { return m_quantity_one; }
    void SetQuantityOne(int code) { m_quantity_one = code; }
    int GetQuantityTwo() const { return m_quantity_two; }
    void SetQuantityTwo(int code) { m_quantity_two = code; }

    // The three codes compare equal; the results are not compared.
    bool IsEqual(const CCombinationSettings& other) const
    {
        return m_wedge_selection == other.m_wedge_selection && m_quantity_one == other.m_quantity_one &&
               m_quantity_two == other.m_quantity_two;
    }

    bool IncludesSlot(int slot) const { return IsSlotInWedgeSelection(slot, m_wedge_selection); }
    // Every record summarised by the two quantities over the selection.
    void ComputeSummaries() { CCombinationResults::ComputeSummaries(m_quantity_one, m_quantity_two, m_wedge_selection); }
    std::string GetExportText(const CDecimalPlaces& decimals, const CUnitSystem& units) const
    {
        return CCombinationResults::GetExportText(decimals, units, m_quantity_one, m_quantity_two);
    }
    // The export text as plain text; false when the clipboard refuses.
    bool CopyListToClipboard(const CDecimalPlaces& decimals, const CUnitSystem& units, CClipboard& clipboard) const;

private:
    int m_wedge_selection = kWedgeSelectionPerimeter;
    int m_quantity_one = kQuantityCodeSupportPressure;
    int m_quantity_two = kQuantityCodeWedgeVolume;
};
