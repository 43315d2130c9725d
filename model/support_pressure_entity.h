#pragma once

#include <cstdint>
#include <string>

#include "drawing/entity.h"
#include "model/perimeter_tables.h"
#include "model/section_follower.h"
#include "model/traction.h"

class CPolygon;

inline constexpr int kTypeSupportPressures = 7450;
inline constexpr int kDrawLevelSupportPressures = 7320;

// Every support pressure of a document, anchored on the opening section. It
// keeps the perimeter split at every pressure end, knows which pressure
// covers each stretch, and hands the covered stretches to the analysis.
class CEnt_SupportPressure : public CEntity, public CSectionFollower
{
public:
    CEnt_SupportPressure();
    const char* GetRuntimeClassName() const override { return "CEnt_SupportPressure"; }

    void SetSection(const CPolygon* section, bool rebuild);
    int GetTractionCount() const { return static_cast<int>(m_tractions.size()); }
    bool GetTraction(int i, CTraction& out) const;
    std::string GetMessage() const { return m_message; }
    int GetHoverIndex() const { return m_hover; }
    void SetTractions(const CTractionArray& tractions);

    // -- List changes
    // Only while there is no pressure at all.
    bool AddWholePerimeterTraction(double pressure, bool passive);
    void DeleteTraction(int i);
    void DeleteSelectedTractions();
    void DeleteAllTractions();
    void ClearSelection();

    // -- Following the section
    void UpdateToSection();
    void OnSectionVertexInserted(int index, int last, double split) override;
    bool OnSectionVertexDeleted(int index, int last) override;
    void OnSectionMoved() override { UpdateToSection(); }

    // -- Tables
    void RebuildVertexTable();
    void RebuildPressureTable();
    const CPerimeterPointTable& GetPressureTable() const { return m_table; }
    // The pressure covering stretch j (from record j to j + 1); -1 for none.
    int GetStretchTraction(int j) const;

    // -- Export to the analysis
    void GetExtraPerimeterPoints(CPoint2DArray& points, std::vector<int>& segments,
                                 std::vector<double>& fractions) const;
    void GetPressureStretches(CPoint2DArray& starts, CPoint2DArray& ends, std::vector<double>& pressures,
                              std::vector<unsigned char>& passive) const;

    void CopyFrom(const CEntity& other) override;

private:
    void ApplyRelativeMagnitudes();

    int m_current = -1;
    int m_hover = -1;
    std::string m_message;
    CTractionArray m_tractions;
    CPerimeterVertexTable m_vertices;
    CPerimeterPointTable m_table;
    const CPolygon* m_section = nullptr;
};
