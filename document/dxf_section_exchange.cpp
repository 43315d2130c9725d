/*
 * Carries the opening section in from a DXF drawing and the wedge scene out to one. For a read,
 * the object passes itself as the file to ChooseDxfSection and then either refuses, leaving the
 * section untouched, or replaces its vertices and keeps the remarks for the caller. For an export,
 * BeginExport comes first, then the faces and bolt lines in any number, and last FinishExport,
 * which gives back the text and detaches the stream. Faces with more than three corners are split
 * into triangles on the way.
 */
#include "document/dxf_section_exchange.h"

#include "document/dxf_section_choice.h"
#include "document/dxf_section_remarks.h"
#include "document/model_repair_limits.h"
#include "drawing/dxf/dxf_units.h"
#include "foundation/geometry/polygon_normal.h"
#include "foundation/geometry/vector_ops.h"
#include "model/opening_section_entity.h"
#include "platform/prompts.h"
#include "stress/face/face_triangulator.h"

// Ends with the mark of a list item, so that the reason becomes the first item and remarks can
// follow in the same form.
const char* const kDxfSectionRefusedMessage = "Cannot import opening section from dxf file:\n  - ";

const char* const kDxfSectionNotFoundMessage =
    "File opened successfully, but geometry was not read.\nSee the Help Topic on DXF files for "
    "more information.\nYour DXF file may contain unsupported ENTITIES\nor the polyline may not be "
    "closed, or the\nlines making up the polyline are not\non the same layer. Also make sure your\n"
    "dimensions are in feet or metres.";

namespace {

// The triangles that cover a planar face, wound like the face. Ear clipping
// handles faces that are not convex; a face it cannot take (no area, a first
// side without length) is fanned from its first vertex, so nothing is lost.
std::vector<CFaceTriangulatorTriangle> CoverFace(const CPoint3DArray& ring)
{
    std::vector<CFaceTriangulatorTriangle> triangles;
    CFaceTriangulator triangulator;
    triangulator.SetMode(CFaceTriangulator::kEarClipping);
    // The triangulator is handed a closed ring, with the first corner repeated at the end. The
    // ring must not be empty; WriteFace passes four corners or more.
    CPoint3DArray closed = ring;
    closed.push_back(ring.front());
    triangulator.SetPolygon(closed);
    if (triangulator.Triangulate() && triangulator.GetTriangles(triangles) > 0) {
        const CPoint3D face_normal = NewellNormal(ring.data(), static_cast<int>(ring.size()));
        for (CFaceTriangulatorTriangle& t : triangles) {
            CPoint3D normal;
            CrossProduct3D(t.vertices[1] - t.vertices[0], t.vertices[2] - t.vertices[0], normal);
            // A negative product means the triangle faces away from the whole face, and swapping
            // two corners turns it round. In a face wound counter-clockwise in the xy plane, the
            // triangle (0,0), (0,1), (1,0) has a normal along -z and becomes (0,0), (1,0), (0,1).
            if (DotProduct3DVec(normal, face_normal) < 0.0)
                std::swap(t.vertices[1], t.vertices[2]);
        }
        return triangles;
    }
    // Drops whatever the triangulator may have put in before it gave up, so the fan does not add
    // to it.
    triangles.clear();
    // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4. The test adds to i instead of
    // subtracting from the unsigned size, which would wrap round for an empty ring.
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) {
        CFaceTriangulatorTriangle t;
        t.vertices[0] = ring[0];
        t.vertices[1] = ring[i];
        t.vertices[2] = ring[i + 1];
        triangles.push_back(t);
    }
    return triangles;
}

}  // namespace

CDxfSectionExchange::CDxfSectionExchange(CDxfTextStream* file, CDocumentLink* document,
                                         COpeningSectionEntity* section)
    : CDxfFile(file, document), m_section(section), m_model_units(kDxfMetres)
{
}

bool CDxfSectionExchange::ReadOpeningSection()
{
    m_import_error.clear();
    m_remarks.clear();
    if (!m_section)
        return false;
    // The section may lie no farther out than a model file's coordinates.
    const CDxfSectionChoice choice = ChooseDxfSection(*this, kMaxModelLength);
    // The refusal is tested before IsFound because a dropped entity can refuse the drawing whether
    // or not a chain was taken.
    if (!choice.refusal.empty())
        return Refuse(kDxfSectionRefusedMessage + choice.refusal);
    if (!choice.IsFound()) {
        std::string reason = kDxfSectionNotFoundMessage;
        // A read that stopped on an error may be why no chain turned up, so that error goes before
        // the list of entities.
        if (!GetReadError().empty())
            reason += "\n\n" + GetReadError();
        if (!choice.remarks.empty())
            reason += "\n";
        for (const std::string& remark : choice.remarks)
            reason += "\n  - " + remark;
        return Refuse(reason);
    }
    m_remarks = choice.remarks;
    if (const auto units = DescribeDrawingUnits(GetDrawingUnits(), m_model_units))
        m_remarks.push_back(*units);
    // The section is changed only from here on, after the last refusal.
    m_section->RemoveAllVertices();
    for (const CPoint2D& p : choice.chain.points)
        m_section->AppendPoint(p.x, p.y);
    // The winding is tested once all points are in, since it is a property of the whole ring.
    if (m_section->IsClockwise())
        m_section->SetCounterClockwise(true);
    return true;
}

bool CDxfSectionExchange::Refuse(const std::string& reason)
{
    // The reason is kept even without prompts. The return value is always false, so a caller can
    // refuse and leave in one statement.
    m_import_error = reason;
    if (m_prompts) {
        teskra::platform::MessageRequest request;
        request.text = reason;
        m_prompts->ShowMessage(request);
    }
    return false;
}

void CDxfSectionExchange::BeginExport(double min_x, double min_y, double min_z, double max_x,
                                      double max_y, double max_z)
{
    BeginFile(min_x, min_y, min_z, max_x, max_y, max_z);
}

std::string CDxfSectionExchange::FinishExport()
{
    EndFile();
    // The text is copied out before the stream is detached; without a stream the result is empty.
    std::string text = GetStream() ? GetStream()->Text() : std::string();
    AttachStream(nullptr);
    return text;
}

void CDxfSectionExchange::WriteTriangle(const CPoint3D& a, const CPoint3D& b, const CPoint3D& c,
                                        int colour, const std::string& layer)
{
    // A 3DFACE has four corners, and repeating the third makes it a triangle.
    const CPoint3D corners[4] = {a, b, c, c};
    Write3DFaceWithColourNumber(corners, colour, layer);
}

void CDxfSectionExchange::WriteFace(const CPoint3D* face, int count, int colour,
                                    const CPoint3D& offset, const std::string& layer)
{
    if (!face || count < 3)
        return;
    if (count == 3) {
        WriteTriangle(face[0] + offset, face[1] + offset, face[2] + offset, colour, layer);
        return;
    }
    CPoint3DArray ring;
    ring.reserve(static_cast<std::size_t>(count));
    // The offset is applied before the face is split, so the triangles come out in their final
    // place.
    for (int i = 0; i < count; ++i)
        ring.push_back(face[i] + offset);
    for (const CFaceTriangulatorTriangle& t : CoverFace(ring))
        WriteTriangle(t.vertices[0], t.vertices[1], t.vertices[2], colour, layer);
}

void CDxfSectionExchange::WriteBoltLine(const CPoint3D& start, const CPoint3D& end, COLORREF colour)
{
    WriteLine(start.x, start.y, start.z, end.x, end.y, end.z, 0.0, colour, "Bolts");
}
