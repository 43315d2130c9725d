#include "engine/wedge_analysis.h"
#include "stress/bem/field_stress_input.h"

#include <new>

namespace {

// Per section segment: the pressure of the last support pressure item on it.
std::vector<double> SegmentPressures(const std::vector<CSupportPressureItem>& items, size_t segment_count)
{
    std::vector<double> pressures(segment_count, 0.0);
    for (const CSupportPressureItem& item : items)
        if (item.section_segment >= 0 && static_cast<size_t>(item.section_segment) < segment_count)
            pressures[item.section_segment] = item.pressure;
    return pressures;
}

}  // namespace

void CWedgeAnalysis::ComputeSectionStresses()
{
    m_stress_engine.reset();
    // Three points or fewer hold fewer than three distinct vertices.
    if (!m_field_stress.IsFieldStressOn() || m_section.size() <= 3 || m_field_stress.GetNumElements() < 1)
        return;
    try {
        m_stress_engine = std::make_unique<CBoundaryElementEngine>(&m_errors);
    } catch (const std::bad_alloc&) {
        m_errors.ReportError("Can not create engine to compute stresses");
        return;
    }

    if (!m_support_pressures.empty() && m_field_stress.GetApplyPressuresAsBoundaryConditions()) {
        const size_t segments = m_section.size() - 1;
        m_stress_engine->SetBoundaryWithValues(m_section, std::vector<int>(segments, -1),
                                               SegmentPressures(m_support_pressures, segments),
                                               std::vector<double>(segments, 0.0));
    } else {
        m_stress_engine->SetBoundary(m_section);
    }
    // A refused stress record makes Compute fail with the reason.
    ApplyFieldStressSettings(*m_stress_engine, m_field_stress, m_project.GetTrend(), m_project.GetPlunge(),
                             m_project.GetRockUnitWeight());
    m_stress_engine->SetMonitor(m_monitor);
    // The engine has told its reason for a solution it refused; a solution
    // the user stopped is no failure to report: the whole analysis ends
    // without results.
    if (!m_stress_engine->Compute()) {
        m_cancelled = m_stress_engine->WasCancelled();
        m_stress_engine.reset();
    }
}
