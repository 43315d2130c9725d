#pragma once

#include <string>
#include <vector>

#include "model/wedge_scale_info.h"

class CJointSetList;
class CReport;
class IWedgeNameSource;

// Targets to which the analysis scales wedges: any number of wedge groups,
// each with its own entries, plus the scaling dialog's wedge selection.
class CScaleWedgeSettings
{
public:
    static constexpr int kDefaultWedgeSelection = 6500;

    // No groups; the wedge selection "All Wedges".
    CScaleWedgeSettings() = default;

    // Eleven groups: group i (0-9) selects wedge slot i alone, group 10 all
    // ten slots; every entry disabled.
    void SetDefaults();

    int GetSize() const { return static_cast<int>(m_infos.size()); }
    // The group at the index, null for an index out of range.
    const CWedgeScaleInfo* GetInfo(int index) const;
    CWedgeScaleInfo* GetInfo(int index);
    void Add(const CWedgeScaleInfo& info) { m_infos.push_back(info); }
    void RemoveAll() { m_infos.clear(); }

    int GetWedgeSelection() const { return m_wedge_selection; }
    // The wedge the Scale Wedges dialog showed last: a wedge selection code
    // 6500-6505 or a wedge slot 0-9; any other value is ignored.
    void SetWedgeSelection(int code);

    // The smallest target over the enabled entries of the data type in every
    // group that selects the slot. False, with the value untouched, when no
    // such entry exists.
    bool GetScaleForWedge(int slot, int dataType, double& value) const;
    // True when some group selecting the slot has any enabled entry.
    bool IsScaledWedgeSlot(int slot) const;

    // The largest apex-height maximum of the perimeter groups 0-7 (or of the
    // end groups 8-9), enabled or not, starting from 0; DBL_MAX while the
    // settings hold ten groups or fewer.
    double GetMaxPerimeterApexHeight() const;
    double GetMaxEndApexHeight() const;

    bool IsEqual(const CScaleWedgeSettings& other) const;

    // The "Scale Wedges Settings" section: every target that applies to a
    // wedge, wedge by wedge. With the wedges at hand (may be null) only the
    // slots holding a wedge are listed, under the wedge's name.
    void AddToInfoReport(CReport& report, const IWedgeNameSource* wedges, const CJointSetList& joints) const;
    // The value with the report's decimals and a blank and the unit label of
    // the data type; empty for a type outside 1-11.
    static std::string FormatScaleValue(const CReport& report, int dataType, double value);

private:
    double GetMaxApexHeight(int firstInfo, int lastInfo) const;

    std::vector<CWedgeScaleInfo> m_infos;
    int m_wedge_selection = kDefaultWedgeSelection;
};
