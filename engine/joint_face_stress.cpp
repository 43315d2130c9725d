#include "engine/wedge.h"
#include "engine/wedge_analysis.h"
#include "foundation/geometry/matrix3.h"
#include "foundation/geometry/polygon_normal.h"
#include "foundation/geometry/vector_ops.h"
#include "stress/bem/field_stress_input.h"
#include "stress/face/face_triangulator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kJointGroupCount = 3;

enum class EStressSource { kNone, kBoundaryElements, kFarField };

// The boundary-element solution when it exists and the wedge is larger than
// an average element (a smaller wedge would sample the discretisation, not
// the stress); the far field alone when the analysis asks for no elements.
EStressSource ChooseStressSource(const CWedge& wedge, const CWedgeAnalysis& engine)
{
    const CFieldStressSettings& settings = engine.GetFieldStressSettings();
    if (!settings.IsFieldStressOn())
        return EStressSource::kNone;
    const int elements = settings.GetNumElements();
    if (elements == 0)
        return EStressSource::kFarField;
    if (elements < 0)
        return EStressSource::kNone;
    const CBoundaryElementEngine* stress_engine = engine.GetStressEngine();
    if (stress_engine == nullptr || !stress_engine->IsComputed())
        return EStressSource::kNone;
    return wedge.GetSectionPerimeter() / elements < wedge.apex_height ? EStressSource::kBoundaryElements
                                                                      : EStressSource::kNone;
}

// Covers the face with evenly sized sample triangles. A face that cannot be
// cut keeps no samples: samples left from an earlier pass would be paired
// with the field points of another face.
void SampleFace(CWedgeFaceGroup& group, int sample_count)
{
    group.stress_samples.clear();
    CFaceTriangulator triangulator;
    triangulator.SetMode(CFaceTriangulator::kSampled);
    triangulator.SetSampleCount(sample_count);
    triangulator.SetPolygon(group.outline);
    if (!triangulator.Triangulate())
        return;
    std::vector<CFaceTriangulatorTriangle> triangles;
    triangulator.GetTriangles(triangles);
    group.stress_samples.resize(triangles.size());
    for (size_t k = 0; k < triangles.size(); ++k) {
        CJointStressSample& sample = group.stress_samples[k];
        const CPoint3D* v = triangles[k].vertices;
        sample.vertices = {v[0], v[1], v[2]};
        sample.area = TriangleAreaNormal3D(v[0], v[1], v[2], sample.normal);
    }
}

void SetSampleStress(CJointStressSample& sample, const CStressTensor& s, double major, double minor)
{
    sample.stress = {s.xx, s.xy, s.xz, s.xy, s.yy, s.yz, s.xz, s.yz, s.zz};
    sample.major_principal = major;
    sample.minor_principal = minor;
    sample.valid = true;
}

template <typename Visit>
void ForEachJointSample(CWedge& wedge, Visit visit)
{
    for (int g = 0; g < kJointGroupCount; ++g)
        for (CJointStressSample& sample : wedge.face_groups[g].stress_samples)
            visit(sample);
}

// One field point per sample centroid, solved together; the samples take
// the results in the order the points were made. The points are the pass's
// own, so that the wedges' passes may sample the one solution at once.
void ApplyBoundaryElementStresses(CWedge& wedge, const CBoundaryElementEngine& stress_engine)
{
    std::vector<CFieldPoint> points;
    ForEachJointSample(wedge, [&](const CJointStressSample& sample) {
        const CPoint3D c = sample.Centroid();
        CFieldPoint& point = points.emplace_back();
        point.label = static_cast<int>(points.size());
        point.x = c.x;
        point.y = c.y;
    });
    if (!stress_engine.SolveFieldPointsOf(points))
        return;
    size_t t = 0;
    ForEachJointSample(wedge, [&](CJointStressSample& sample) {
        const CFieldPoint& point = points[t++];
        if (!stress_engine.IsValidSolvedFieldPoint(point))
            return;
        const CStressTensor tensor{point.sxx, point.syy, point.szz, point.sxy, point.sxz, point.syz};
        SetSampleStress(sample, tensor, point.sigma1, point.sigma3);
    });
}

void ApplyConstantFarField(CWedge& wedge, CWedgeAnalysis& engine)
{
    const CFieldStressSettings& settings = engine.GetFieldStressSettings();
    const CProjectSettings& project = engine.GetProjectSettings();
    const CInSituStressInput input = MakeInSituStressInput(settings, project.GetTrend(), project.GetPlunge());
    const std::optional<CStressTensor> stress = input.GetSectionStress();
    if (!stress) {
        engine.GetErrorReporter().ReportError(input.GetProblem());
        return;
    }
    ForEachJointSample(wedge, [&](CJointStressSample& sample) {
        SetSampleStress(sample, *stress, settings.GetSigma1(), settings.GetSigma3());
    });
}

// The gravitational stress at each sample's mean section elevation.
void ApplyGravityFarField(CWedge& wedge, CWedgeAnalysis& engine)
{
    const CProjectSettings& project = engine.GetProjectSettings();
    const CGravityStressInput input =
        MakeGravityStressInput(engine.GetFieldStressSettings(), project.GetTrend(), project.GetRockUnitWeight());
    const std::string problem = input.GetProblem();
    if (!problem.empty()) {
        engine.GetErrorReporter().ReportError(problem);
        return;
    }
    ForEachJointSample(wedge, [&](CJointStressSample& sample) {
        const double elevation = sample.Centroid().y;
        if (const std::optional<CGravitySectionStress> s = input.GetSectionStress(elevation))
            SetSampleStress(sample, s->stress, s->principal.major, s->principal.minor);
    });
}

}  // namespace

bool CWedge::SamplesBoundaryElementStress(const CWedgeAnalysis& engine) const
{
    return ChooseStressSource(*this, engine) == EStressSource::kBoundaryElements;
}

void CWedge::ComputeJointStressSamples(CWedgeAnalysis& engine)
{
    const EStressSource source = ChooseStressSource(*this, engine);
    if (source == EStressSource::kNone)
        return;
    const CFieldStressSettings& settings = engine.GetFieldStressSettings();
    for (int g = 0; g < kJointGroupCount; ++g)
        SampleFace(face_groups[g], settings.GetNumJointSamplePoints());
    if (source == EStressSource::kBoundaryElements)
        ApplyBoundaryElementStresses(*this, *engine.GetStressEngine());
    else if (settings.GetStressType() == kStressTypeConstant)
        ApplyConstantFarField(*this, engine);
    else
        ApplyGravityFarField(*this, engine);
}

// Only compression above the joint's tensile cut-off presses on the joint;
// the shear a sample can carry is limited by the joint's strength.
void CWedge::ComputeJointStressForces(const CWedgeAnalysis& engine, CPoint3D& total,
                                      std::array<CPoint3D, 3>& joint_forces)
{
    total = CPoint3D();
    for (int i = 0; i < 3; ++i) {
        joint_forces[i] = CPoint3D();
        const int g = joint_face_group[i];
        if (g < 0 || g >= kFaceGroupCount)
            continue;
        const CPoint3D n = -1.0 * face_groups[g].normal;
        const double cutoff = engine.GetJointTensileCutoff(i);
        for (CJointStressSample& sample : face_groups[g].stress_samples) {
            if (!sample.valid)
                continue;
            const CPoint3D traction = MultiplyMatrixVector(sample.stress.data(), n);
            const double sigma = DotProduct3DVec(traction, n);
            if (!(sigma > cutoff)) {
                sample.normal_stress = 0.0;
                sample.shear_stress = 0.0;
                continue;
            }
            const CPoint3D normal_part = sigma * n;
            sample.normal_stress = sigma;
            sample.shear_stress = std::min(Length3D(traction - normal_part), engine.GetJointShearStrength(sigma, i));
            joint_forces[i] += sample.area * normal_part;
            total += sample.area * normal_part;
        }
    }
}
