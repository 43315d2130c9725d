#include <algorithm>

#include "document/document_host.h"
#include "document/stress_progress.h"
#include "document/host_wait_cursor.h"
#include "document/teskra_doc.h"
#include "document/scene/wedges_entity.h"
#include "engine/wedge_analysis.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/end_support_entities.h"
#include "model/spot_bolts_entity.h"
#include "model/opening_section_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/support_pressure_entity.h"
#include "model/view_kinds.h"

namespace {

// A point of the section handed to the analysis: where it lies on the
// outline (segment, fraction along it) and its coordinates.
struct SectionPoint {
    int segment = 0;
    double fraction = 0.0;
    CPoint2D point;
};

bool LiesBefore(const SectionPoint& a, const SectionPoint& b)
{
    return a.segment < b.segment || (a.segment == b.segment && a.fraction < b.fraction);
}

// Merges one support's boundary points, given in order along the outline,
// into the list. Each search starts where the previous point went; a point
// goes before the first entry that lies after it, and at the latest before
// the closing vertex. A point already in the list (the end of another
// support at the same place) is not added twice, which would give the
// analysis a segment of zero length.
void MergeBoundaryPoints(std::vector<SectionPoint>& list, const CPoint2DArray& points,
                         const std::vector<int>& segments, const std::vector<double>& fractions)
{
    size_t from = 1;
    for (size_t i = 0; i < points.size(); ++i) {
        const SectionPoint item{segments[i], fractions[i], points[i]};
        size_t at = from;
        while (at + 1 < list.size() && !LiesBefore(item, list[at]))
            ++at;
        const SectionPoint& before = list[at - 1];
        if (before.segment == item.segment && before.fraction == item.fraction) {
            from = at;
            continue;
        }
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
        from = at;
    }
}

// The layers on each segment of the analysis's section: every segment lies
// within one stretch of the thickness table, which lists the layers on it.
std::vector<std::vector<int>> SegmentShotcreteLayers(const std::vector<SectionPoint>& list,
                                                     const CPerimeterPointTable& table, int layer_count)
{
    std::vector<std::vector<int>> layers;
    if (layer_count == 0 || table.size() < 2)
        return layers;
    size_t stretch = 0;
    for (size_t k = 0; k + 1 < list.size(); ++k) {
        while (stretch + 2 < table.size()) {
            const CPerimeterAnchor& next = table[stretch + 1].anchor;
            if (LiesBefore(list[k], {next.segment, next.fraction, {}}))
                break;
            ++stretch;
        }
        layers.push_back(table[stretch].payload);
    }
    return layers;
}

} // namespace

void CTeskraDoc::AppendSectionWithSupportPoints(CAnalysisInput& input)
{
    std::vector<SectionPoint> list;
    const int count = m_section->GetVertexCount();
    for (int i = 0; i < count; ++i)
        list.push_back({i, 0.0, m_section->GetVertexPoint(i)});
    list.push_back({count, 0.0, m_section->GetVertexPoint(0)});

    CPoint2DArray points;
    std::vector<int> segments;
    std::vector<double> fractions;
    m_shotcrete_layers->GetExtraPerimeterPoints(points, segments, fractions);
    MergeBoundaryPoints(list, points, segments, fractions);
    points.clear();
    segments.clear();
    fractions.clear();
    m_pressures->GetExtraPerimeterPoints(points, segments, fractions);
    MergeBoundaryPoints(list, points, segments, fractions);

    for (const SectionPoint& item : list)
        input.section.push_back(item.point);
    m_segment_shotcrete = SegmentShotcreteLayers(list, m_shotcrete_layers->GetThicknessTable(),
                                                 m_shotcrete_layers->GetLayerCount());
}

void CTeskraDoc::AppendSupportItems(CAnalysisInput& input) const
{
    CPoint2DArray starts, ends;
    std::vector<int> properties;
    m_shotcrete_layers->GetShotcreteStretches(starts, ends, properties);
    for (size_t i = 0; i < starts.size(); ++i)
        input.shotcrete_layers.push_back({starts[i], ends[i], properties[i]});
    if (m_end_shotcrete->GetLayerCount() > 0)
        for (int i = 0; i < m_end_shotcrete->GetLayerCount(); ++i)
            input.end_shotcrete.push_back(m_end_shotcrete->GetLayerProperty(i));

    starts.clear();
    ends.clear();
    std::vector<double> pressures;
    std::vector<unsigned char> passive;
    m_pressures->GetPressureStretches(starts, ends, pressures, passive);
    for (size_t i = 0; i < starts.size(); ++i)
        input.pressures.push_back({starts[i], ends[i], pressures[i], passive[i] != 0, -1});
    if (m_end_pressure->IsApplied())
        input.end_pressure = CSupportPressureItem{{}, {}, m_end_pressure->GetPressure(), m_end_pressure->IsPassive(), -1};
}

CAnalysisInput CTeskraDoc::MakeAnalysisInput()
{
    CAnalysisInput input;
    if (m_content.joint_properties.GetSize() == 0) {
        input.complete = false;
        return input;
    }
    input.joints = MakeAnalysedJoints(m_content.joint_sets, m_content.joint_properties);
    // The analysis wants the outline counter-clockwise; the document keeps it so.
    if (m_section->GetVertexCount() >= 3 && m_section->IsClockwise())
        m_section->SetCounterClockwise(true);
    AppendSectionWithSupportPoints(input);
    input.seismic = m_content.seismic;
    input.project = m_content.project_settings;
    input.shotcrete_properties = m_content.shotcrete_properties;
    AppendSupportItems(input);
    input.scale_wedges = m_scale_wedges;
    input.bolt_properties = m_content.bolt_properties;
    for (int i = 0; i < m_bolt_patterns->GetPatternCount(); ++i)
        input.bolt_patterns.push_back(*m_bolt_patterns->GetPattern(i));
    input.spot_bolts = m_spot_bolts->GetSpotBolts();
    // A lattice generated in quick mode is clipped to the section before it
    // goes over; a preview waiting for its centre is no support yet.
    input.end_pattern = m_end_bolt_pattern->GetCommittedPattern();
    if (m_end_bolt_pattern->GetInstalledFlag()) {
        m_end_bolt_pattern->RegenerateIfQuick();
        input.end_bolt_points = m_end_bolt_pattern->GetBoltPoints();
    }
    input.previous_range = m_axial_range;
    input.field_stress = m_content.field_stress;
    return input;
}

void CTeskraDoc::CopyInputToAnalysis(CWedgeAnalysis& engine) { MakeAnalysisInput().ApplyTo(engine); }

void CTeskraDoc::Compute(bool keep_scan)
{
    ComputeModel(keep_scan);
    m_computed_model = GetModelText();
}

bool CTeskraDoc::AreResultsCurrent() const
{
    return !m_computed_model.empty() && GetModelText() == m_computed_model;
}

void CTeskraDoc::ComputeModel(bool keep_scan)
{
    CheckInclinedTunnelWarnings();
    if (m_section->GetVertexCount() < 3) {
        const CHostWaitCursor busy(m_host);
        StoreResults(nullptr);
        return;
    }
    ShowMessages(AnalyseModel());
    if (keep_scan)
        return;
    // A scan of a model whose one analysis the user stopped would only be stopped again.
    if (m_wedges->WasCancelled()) {
        DiscardOrientationScan();
        return;
    }
    // Open orientation views show the scan of the model as it is now; without
    // one, results of an older model are not worth keeping.
    if (m_host.HasViewOfKind(*this, kViewOptimizationContours) ||
        m_host.HasViewOfKind(*this, kViewOptimizationChart))
        RunOrientationScan();
    else
        DiscardOrientationScan();
}

// The wait cursor covers the analysis alone: a message box or the scan's
// progress window that may follow wants the ordinary cursor. A stress
// solution that takes long shows its own progress window, whose Cancel
// leaves the model without results. A stress
// analysis that failed leaves the wedges without the stress pass, and a
// pattern over the bolt limit is left out; the engine keeps what it has to
// tell, each once, for the user to see.
std::vector<std::string> CTeskraDoc::AnalyseModel()
{
    const CHostWaitCursor busy(m_host);
    CAnalysisInput input = MakeAnalysisInput();
    CWedgeAnalysis engine(&input);
    input.ApplyTo(engine);
    CStressProgress progress(m_host, m_stress_progress_delay);
    engine.SetComputationMonitor(&progress);
    engine.Compute();
    progress.End();
    if (engine.WasCancelled()) {
        // Results of the model before the change would pass for results of this one.
        StoreResults(nullptr);
        m_wedges->MarkCancelled();
        return {kMessageStressCancelled};
    }
    m_max_face_ratio = input.GetMaxFaceRatio();
    StoreModelAxisRecord(engine);
    StoreResults(&engine);
    return engine.GetOwnErrorMessages().GetMessages();
}

// The wedge scene takes the results (and the bolt models) of the run, the
// scale settings the measures of the wedges it formed; no engine leaves the
// scene empty. The patterns learn the range the run placed their rings over,
// so that the report names those it left out and a new pattern that would
// exceed the limit there is refused.
void CTeskraDoc::StoreResults(CWedgeAnalysis* engine)
{
    CBoltPlacementRange range;
    if (engine != nullptr) {
        m_axial_range.length = engine->GetAxialRange(m_axial_range.start, m_axial_range.end);
        // The Scale Wedges dialog shows each group's current measures next to its targets.
        engine->GetScaleWedgeResults(m_scale_wedges);
        range = engine->GetBoltPlacementRange();
    }
    m_bolt_patterns->SetAxialExtent(range.wedge_minimum, range.wedge_maximum, range.extent_minimum,
                                    range.extent_maximum);
    m_wedges->Rebuild(engine);
}

void CTeskraDoc::SetTunnelAxis(double trend, double plunge, bool settled)
{
    const COptimizationSettings& settings = m_content.optimization;
    if (!settings.IsAxisInRange(trend, plunge))
        return;
    CProjectSettings& project = m_content.project_settings;
    if (project.GetTrend() == trend && project.GetPlunge() == plunge)
        return;
    if (settled)
        PrepareChange(kStepTunnelAxis);
    else
        HoldDirectChange(kStepTunnelAxis);
    project.SetTrend(trend);
    project.SetPlunge(plunge);
    Compute(true);
    // The picked axis shows in 3D while the pointer is still on the plot.
    RedrawOpenGLViews();
    m_host.UpdateModelessDialogs(*this);
    if (settled)
        RecordDirectChange(kStepTunnelAxis);
    else
        ModelChangedWithoutUndo();
    UpdateAllViewsAndSideBar();
}

void CTeskraDoc::SetOptimizationSettings(const COptimizationSettings& settings)
{
    if (m_content.optimization.IsEqual(settings))
        return;
    PrepareChange();
    m_content.optimization = settings;
    RecordDirectChange(kStepStudySettings);
    RunOrientationScan();
    // A scan that was cancelled leaves no results to plot.
    RefreshViewFrames();
    m_host.UpdateAllViews(*this, nullptr);
}

CSceneExtents CTeskraDoc::GetSceneExtents() const
{
    CSceneExtents box{{0, 0, 0}, {0, 0, 0}};
    if (m_wedges != nullptr) {
        const CSceneBox& scene = m_wedges->GetSceneBox(1);
        return {scene.minimum, scene.maximum};
    }
    if (m_section == nullptr)
        return box;
    box.minimum = {DBL_MAX, DBL_MAX, 0.0};
    box.maximum = {-DBL_MAX, -DBL_MAX, 10.0};
    for (int i = 0; i < m_section->GetVertexCount(); ++i) {
        const CPoint2D p = m_section->GetVertexPoint(i);
        box.minimum.x = std::min(box.minimum.x, p.x);
        box.minimum.y = std::min(box.minimum.y, p.y);
        box.maximum.x = std::max(box.maximum.x, p.x);
        box.maximum.y = std::max(box.maximum.y, p.y);
    }
    return box;
}
