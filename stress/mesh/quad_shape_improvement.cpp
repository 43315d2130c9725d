#include "stress/mesh/quad_conversion.h"

#include "stress/mesh/quad_face_geometry.h"

using namespace quad_face;

namespace {

constexpr int kSmoothingSweeps = 3;
// A boundary corner wider than this is cut into two triangles.
constexpr double kWidestBoundaryCorner = 4.0 * std::numbers::pi / 5.0;
// An interior corner this far from a right angle asks for a move of its vertex.
constexpr double kCornerSlack = std::numbers::pi / 4.0;
// A move that leaves a face around the vertex below this quality is undone.
constexpr double kLeastFaceQuality = 0.36;

} // namespace

// Three sweeps: each interior vertex moves to the mean over its faces of
// (first neighbour + 2 x opposite corner + second neighbour) / 4 on a
// quadrilateral, of its two neighbours on a triangle; a move that would fold
// or dent a face is not made.
void QuadConverter::SmoothInterior()
{
    for (int sweep = 0; sweep < kSmoothingSweeps; ++sweep) {
        for (std::size_t v = 0; v < m_points.size(); ++v) {
            if (m_boundary[v] || m_facesAt[v].empty())
                continue;
            CPoint2D sum{0.0, 0.0};
            for (int f : m_facesAt[v]) {
                const std::vector<int> c = Corners(m_faces[f]);
                const std::size_t n = c.size();
                const std::size_t at = PlaceOf(c, static_cast<int>(v));
                const CPoint2D& next = m_points[c[(at + 1) % n]];
                const CPoint2D& previous = m_points[c[(at + n - 1) % n]];
                if (n == 4)
                    sum += (next + m_points[c[(at + 2) % n]] * 2.0 + previous) * 0.25;
                else
                    sum += (next + previous) * 0.5;
            }
            const CPoint2D old = m_points[v];
            m_points[v] = sum * (1.0 / static_cast<double>(m_facesAt[v].size()));
            for (int f : m_facesAt[v]) {
                if (!FaceIsValid(m_faces[f])) {
                    m_points[v] = old;
                    break;
                }
            }
        }
    }
}

// A quadrilateral corner wider than 144 degrees at a boundary vertex becomes
// two triangles, cut from that corner to the opposite one.
void QuadConverter::CutWideBoundaryCorners()
{
    const int count = static_cast<int>(m_faces.size());
    for (int f = 0; f < count; ++f) {
        const QuadFace face = m_faces[f];
        if (IsDead(face) || IsTriangle(face))
            continue;
        for (int k = 0; k < 4; ++k) {
            const int v = face[k];
            if (!m_boundary[v])
                continue;
            const double angle =
                CornerAngle(m_points[v], m_points[face[(k + 1) % 4]], m_points[face[(k + 3) % 4]]);
            if (angle <= kWidestBoundaryCorner)
                continue;
            const QuadFace first{v, v, face[(k + 1) % 4], face[(k + 2) % 4]};
            const QuadFace second{v, v, face[(k + 2) % 4], face[(k + 3) % 4]};
            if (Replace({f}, {first, second}))
                break;
        }
    }
}

// Interior vertices whose corners stray more than 45 degrees from a right
// angle: S sums (pi/2 - angle) over such corners, and the vertex moves
// S / 2pi of the way towards the opposite corner of each of them. A move that
// folds a face or leaves one below quality 0.36 is undone.
void QuadConverter::SquareInteriorCorners()
{
    for (std::size_t v = 0; v < m_points.size(); ++v) {
        if (m_boundary[v] || m_facesAt[v].empty())
            continue;
        std::vector<int> opposites;
        double sum = 0.0;
        for (int f : m_facesAt[v]) {
            const std::vector<int> c = Corners(m_faces[f]);
            if (c.size() != 4)
                continue;
            const std::size_t at = PlaceOf(c, static_cast<int>(v));
            const double angle = CornerAngle(m_points[v], m_points[c[(at + 1) % 4]], m_points[c[(at + 3) % 4]]);
            if (std::fabs(angle - std::numbers::pi / 2.0) > kCornerSlack) {
                opposites.push_back(c[(at + 2) % 4]);
                sum += std::numbers::pi / 2.0 - angle;
            }
        }
        for (int opposite : opposites) {
            const CPoint2D old = m_points[v];
            m_points[v] = old + (m_points[opposite] - old) * (sum / (2.0 * std::numbers::pi));
            for (int f : m_facesAt[v]) {
                if (!FaceIsValid(m_faces[f]) || FaceQuality(m_faces[f]) < kLeastFaceQuality) {
                    m_points[v] = old;
                    break;
                }
            }
        }
    }
}
