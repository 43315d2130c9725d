#include "engine/wedge_analysis.h"

#include "foundation/geometry/vector_ops.h"

namespace {

// +1 for a row holding a +1 and no -1, -1 for the reverse, 0 otherwise.
int RowSummary(const int (&row)[3])
{
    bool positive = false, negative = false;
    for (int v : row) {
        positive = positive || v > 0;
        negative = negative || v < 0;
    }
    if (positive == negative)
        return 0;
    return positive ? 1 : -1;
}

}  // namespace

// Each slot is one combination of the joints' half-spaces. Seen along the
// tunnel axis, the trihedral corner of the three planes shows two of its
// edges (intersection lines) as its outline: those bound the wedge in the
// section view, each with the outward direction in which it is pushed
// against the section.
void CWedgeAnalysis::ClassifyPerimeterWedges()
{
    const double t = m_tolerance;
    auto sg = [t](double v) { return v > t ? 1 : (v < -t ? -1 : 0); };

    int a[3][3], b[3][3];
    CPoint3D v[3];
    for (int r = 0; r < 3; ++r) {
        CrossProduct3D(m_lines[r], m_axis, v[r]);
        for (int c = 0; c < 3; ++c) {
            a[r][c] = sg(DotProduct3DVec(m_lines[r], m_normals[c]));
            b[r][c] = sg(DotProduct3DVec(v[r], m_lines[c]));
        }
    }

    for (int slot = 0; slot < kPerimeterSlotCount; ++slot) {
        CWedge& wedge = m_slots[slot];
        const int digits[3] = {(slot >> 2) & 1, (slot >> 1) & 1, slot & 1};
        int s[3];
        for (int c = 0; c < 3; ++c) {
            wedge.joint_digits[c] = digits[c];
            s[c] = digits[c] == 0 ? 1 : -1;
        }
        int e[3], h[3];
        for (int r = 0; r < 3; ++r) {
            const int row[3] = {a[r][0] * s[0], a[r][1] * s[1], a[r][2] * s[2]};
            e[r] = RowSummary(row);
        }
        for (int r = 0; r < 3; ++r) {
            const int row[3] = {e[r] * b[r][0] * e[0], e[r] * b[r][1] * e[1], e[r] * b[r][2] * e[2]};
            h[r] = RowSummary(row);
        }

        CBoundingLines& bounds = wedge.bounds;
        bounds = CBoundingLines();
        int taken = 0;
        bool has_negative = false, has_positive = false;
        for (int r = 0; r < 3; ++r) {
            const bool take = r == 0 ? h[0] != 0
                                     : (h[r] < 0 && !has_negative) || (h[r] > 0 && !has_positive);
            if (!take || taken == 2)
                continue;
            has_negative = has_negative || h[r] < 0;
            has_positive = has_positive || h[r] > 0;
            double dx = -h[r] * e[r] * DotProduct3DVec(v[r], m_frame[0]);
            double dy = -h[r] * e[r] * DotProduct3DVec(v[r], m_frame[1]);
            Normalize2D(dx, dy);
            bounds.line[taken] = r;
            bounds.direction[taken] = CPoint2D(dx, dy);
            ++taken;
        }
        if (taken != 2)
            continue;

        bounds.two_lines = true;
        const int l0 = bounds.line[0], l1 = bounds.line[1];
        if (l0 == 1 && l1 == 2) {
            bounds.third_line = 0;
            bounds.common_joint = 2;
        } else if (l0 == 0 && l1 == 2) {
            bounds.third_line = 1;
            bounds.common_joint = 1;
        } else {
            bounds.third_line = 2;
            bounds.common_joint = 0;
        }
        const CPoint3D& third = m_lines[bounds.third_line];
        bounds.third_projection =
            CPoint2D(DotProduct3DVec(third, m_frame[0]), DotProduct3DVec(third, m_frame[1]));
    }
}
