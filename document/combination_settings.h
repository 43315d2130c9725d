#pragma once

#include "document/quantity_names.h"
#include "document/wedge_selection.h"

// How the joint-combination results are summarised: which wedges count and
// which two quantities are shown. The model file keeps these three codes; the
// results themselves are recomputed, never stored.
class CCombinationSettings
{
public:
    int GetWedgeSelection() const { return m_wedge_selection; }
    void SetWedgeSelection(int code) { m_wedge_selection = code; }
    int GetQuantityOne() const { return m_quantity_one; }
    void SetQuantityOne(int code) { m_quantity_one = code; }
    int GetQuantityTwo() const { return m_quantity_two; }
    void SetQuantityTwo(int code) { m_quantity_two = code; }

    // The three codes compare equal.
    bool IsEqual(const CCombinationSettings& other) const
    {
        return m_wedge_selection == other.m_wedge_selection && m_quantity_one == other.m_quantity_one &&
               m_quantity_two == other.m_quantity_two;
    }

private:
    int m_wedge_selection = kWedgeSelectionPerimeter;
    int m_quantity_one = kQuantityCodeSupportPressure;
    int m_quantity_two = kQuantityCodeWedgeVolume;
};
