#pragma once

#include <cstdint>
#include <string>

#include "model/perimeter_support_entity.h"
#include "model/traction.h"

class CPolygon;

inline constexpr int kTypeSupportPressures = 7450;
inline constexpr int kDrawLevelSupportPressures = 7320;

// Every support pressure of a document, anchored on the opening section. It
// keeps the perimeter split at every pressure end, knows which pressure
// covers each stretch, and hands the covered stretches to the analysis.
class CEnt_SupportPressure : public CPerimeterSupportEntity<CTraction>
{
public:
    CEnt_SupportPressure();
    const char* GetRuntimeClassName() const override { return "CEnt_SupportPressure"; }

    void SetSection(const CPolygon* section, bool rebuild);
    int GetTractionCount() const { return GetItemCount(); }
    bool GetTraction(int i, CTraction& out) const;
    std::string GetMessage() const { return m_message; }
    void SetTractions(const CTractionArray& tractions);

    // -- List changes
    // Only while there is no pressure at all.
    bool AddWholePerimeterTraction(double pressure, bool passive);
    void DeleteTraction(int i) { DeleteItem(i); }
    void DeleteSelectedTractions() { DeleteSelectedItems(); }
    void DeleteAllTractions() { DeleteAllItems(); }

    // -- Tables
    void RebuildPressureTable() { RebuildItemTable(); }
    void RebuildItemTable() override;
    const CPerimeterPointTable& GetPressureTable() const { return m_table; }
    // The pressure covering stretch j (from record j to j + 1); -1 for none.
    int GetStretchTraction(int j) const;

    // -- Export to the analysis
    void GetPressureStretches(CPoint2DArray& starts, CPoint2DArray& ends, std::vector<double>& pressures,
                              std::vector<unsigned char>& passive) const;

    void CopyFrom(const CEntity& other) override;

private:
    void ApplyRelativeMagnitudes();

    std::string m_message;
};
