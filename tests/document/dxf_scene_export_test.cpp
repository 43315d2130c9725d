#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/dxf_section_exchange.h"
#include "document/scene/wedges_entity.h"
#include "document/wedges_dxf_export.h"
#include "foundation/settings/display_options.h"
#include "model/view_kinds.h"
#include "render3d/recording_backend.h"
#include "tests/document/document_fixture.h"
#include "foundation/geometry/vector_ops.h"
#include "platform/number_text.h"
#include "tests/platform/child_process.h"
#include "tests/platform/temp_folder.h"

namespace {

using teskra::platform::ChildProcess;
using teskra::platform::TempFolder;

struct Face {
    std::string layer;
    int colour = -1;
    CPoint3D corners[4];
};

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The 3DFACEs of a written file, read group by group.
std::vector<Face> FacesOf(const std::string& text)
{
    const std::vector<std::string> lines = LinesOf(text);
    std::vector<Face> faces;
    bool in_face = false;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const int code = std::stoi(lines[i]);
        const std::string& value = lines[i + 1];
        if (code == 0) {
            in_face = value == "3DFACE";
            if (in_face)
                faces.emplace_back();
            continue;
        }
        if (!in_face)
            continue;
        Face& face = faces.back();
        if (code == 8)
            face.layer = value;
        else if (code == 62)
            face.colour = std::stoi(value);
        else if (code >= 10 && code <= 33) {
            const double number = *teskra::platform::ParseDouble(value);
            CPoint3D& corner = face.corners[code % 10];
            (code < 20 ? corner.x : code < 30 ? corner.y : corner.z) = number;
        }
    }
    return faces;
}

double TriangleArea(const CPoint3D& a, const CPoint3D& b, const CPoint3D& c)
{
    CPoint3D normal;
    CrossProduct3D(b - a, c - a, normal);
    return 0.5 * std::sqrt(DotProduct3DVec(normal, normal));
}

std::string Export(void (*scene)(CDxfSceneSink&))
{
    CDxfTextStream stream;
    CDxfSectionExchange exchange(&stream, nullptr, nullptr);
    exchange.BeginExport(0, 0, 0, 20, 20, 20);
    scene(exchange);
    const std::string text = exchange.FinishExport();
    EXPECT_EQ(exchange.GetStream(), nullptr);
    return text;
}

TEST(DxfSceneExport, ATriangleIsOneFaceWithItsThirdCornerRepeated)
{
    const std::string text = Export([](CDxfSceneSink& sink) {
        const CPoint3D triangle[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        sink.WriteFace(triangle, 3, 5, {10, 20, 30}, "Wedge 3");
        sink.WriteFace(triangle, 2, 5, {0, 0, 0}, "Too small");
        sink.WriteFace(nullptr, 3, 5, {0, 0, 0}, "Nothing");
    });
    const std::vector<Face> faces = FacesOf(text);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].layer, "Wedge 3");
    EXPECT_EQ(faces[0].colour, 5);
    EXPECT_EQ(faces[0].corners[0], (CPoint3D{10, 20, 30}));
    EXPECT_EQ(faces[0].corners[1], (CPoint3D{11, 20, 30}));
    EXPECT_EQ(faces[0].corners[2], (CPoint3D{10, 21, 30}));
    EXPECT_EQ(faces[0].corners[3], faces[0].corners[2]);
}

struct CoverCase {
    const char* name;
    std::vector<CPoint3D> face;
    std::size_t triangles;
    double area;
};

// A face of more than three corners is written as triangles that cover it
// exactly: their areas add up to the face's, also for a face that is not
// convex, and each is wound like the face.
TEST(DxfSceneExport, LargerFacesAreCoveredByTrianglesOfTheSameArea)
{
    const CoverCase cases[] = {
        // A 2 x 2 square tilted so that z = y / 2: its sides are 2 and
        // sqrt(2^2 + 1^2) = sqrt(5), area 2 sqrt(5).
        {"tilted quadrilateral", {{0, 0, 0}, {2, 0, 0}, {2, 2, 1}, {0, 2, 1}}, 2, 2 * std::sqrt(5.0)},
        // An L: the 2 x 2 square without its 1 x 1 top right quarter, 4 - 1 = 3.
        {"L-shaped hexagon", {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, 4, 3.0},
        // A regular pentagon of circumradius 1: (5/2) sin(72 deg).
        {"pentagon in the x = 3 plane",
         {{3, 1, 0}, {3, std::cos(1.2566370614359172), std::sin(1.2566370614359172)},
          {3, std::cos(2.5132741228718345), std::sin(2.5132741228718345)},
          {3, std::cos(3.7699111843077517), std::sin(3.7699111843077517)},
          {3, std::cos(5.026548245743669), std::sin(5.026548245743669)}},
         3, 2.5 * std::sin(1.2566370614359172)},
    };
    for (const CoverCase& row : cases) {
        SCOPED_TRACE(row.name);
        CDxfTextStream stream;
        CDxfSectionExchange exchange(&stream, nullptr, nullptr);
        exchange.WriteFace(row.face.data(), static_cast<int>(row.face.size()), 1, {0, 0, 0}, "F");
        const std::vector<Face> faces = FacesOf(stream.Text());
        ASSERT_EQ(faces.size(), row.triangles);
        // The face's own normal from its first corner, which is convex in
        // every case above.
        CPoint3D face_normal;
        CrossProduct3D(row.face[1] - row.face[0], row.face.back() - row.face[0], face_normal);
        double area = 0;
        for (const Face& face : faces) {
            EXPECT_EQ(face.corners[3], face.corners[2]);
            area += TriangleArea(face.corners[0], face.corners[1], face.corners[2]);
            CPoint3D normal;
            CrossProduct3D(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0], normal);
            EXPECT_GT(DotProduct3DVec(normal, face_normal), 0.0);
        }
        EXPECT_NEAR(area, row.area, 1e-12);
    }
}

TEST(DxfSceneExport, ABoltIsALineOnTheBoltsLayerEvenWhenItSlopes)
{
    const std::vector<std::string> lines = LinesOf(Export([](CDxfSceneSink& sink) {
        sink.WriteBoltLine({0, 0, 0}, {1, 2, 3}, 0x0000FF);
    }));
    const auto line = std::find(lines.begin(), lines.end(), "LINE");
    ASSERT_NE(line, lines.end());
    EXPECT_EQ(*(line + 2), "Bolts");
    EXPECT_EQ(*(line + 16), "3");  // z of the end point, group 31
}

// The python of the system, where the distribution's python3-ezdxf lives.
std::string PythonWithEzdxf()
{
    for (const char* python : {"/usr/bin/python3", "/usr/local/bin/python3"}) {
        if (!std::filesystem::exists(python))
            continue;
        ChildProcess probe(python, {"-c", "import ezdxf"});
        if (probe.Wait() == 0)
            return python;
    }
    return {};
}

// The first line the script prints about the file; the script must succeed.
std::string ReadWithEzdxf(const std::string& python, const char* script, const std::string& path)
{
    ChildProcess reader(python, {"-c", script, path});
    const std::string summary = reader.ReadLine();
    EXPECT_EQ(reader.Wait(), 0) << summary;
    return summary;
}

// An independent DXF reader must accept the export: three faces (the
// triangle and the two halves of the quadrilateral) and the bolt's line.
TEST(DxfSceneExport, AnIndependentReaderAcceptsTheExport)
{
    const std::string python = PythonWithEzdxf();
    if (python.empty())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    TempFolder folder;
    const std::string path = (folder.path() / "scene.dxf").string();
    CDxfTextStream stream;
    CDxfSectionExchange exchange(&stream, nullptr, nullptr);
    exchange.BeginExport(-1, -1, -1, 12, 12, 12);
    const CPoint3D triangle[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    exchange.WriteFace(triangle, 3, 1, {10, 0, 0}, "Wedge 1");
    const CPoint3D quad[4] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 1}, {0, 2, 1}};
    exchange.WriteFace(quad, 4, 3, {0, 0, 0}, "Wedge 2");
    exchange.WriteBoltLine({0, 0, 0}, {1, 2, 3}, 0x0000FF);
    exchange.FinishExport();
    ASSERT_TRUE(stream.SaveTo(path));

    // Strict reading first, then the recovering reader's audit; the summary
    // line counts the faces and lines and adds up the area of the faces on
    // the quadrilateral's layer.
    const char* script =
        "import sys, ezdxf\n"
        "from ezdxf import recover\n"
        "from ezdxf.math import Vec3\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "d, auditor = recover.readfile(sys.argv[1])\n"
        "msp = doc.modelspace()\n"
        "faces = msp.query('3DFACE')\n"
        "area = 0.0\n"
        "for f in faces:\n"
        "    if f.dxf.layer == 'Wedge 2':\n"
        "        a, b, c = Vec3(f.dxf.vtx0), Vec3(f.dxf.vtx1), Vec3(f.dxf.vtx2)\n"
        "        area += 0.5 * (b - a).cross(c - a).magnitude\n"
        "line = msp.query('LINE')[0]\n"
        "print(len(faces), len(msp.query('LINE')), auditor.has_errors, '%.12f' % area,\n"
        "      tuple(line.dxf.end), line.dxf.layer)\n";
    const std::string summary = ReadWithEzdxf(python, script, path);
    // 2 sqrt(5) = 4.472135954999579, the tilted quadrilateral's area.
    EXPECT_EQ(summary, "3 1 False 4.472135955000 (1.0, 2.0, 3.0) Bolts");
}

// The scene of a model exported through the pane's export, read back.
class WedgeSceneDxf : public DocumentTest {
protected:
    void Open(const char* model)
    {
        document = std::make_unique<CTeskraDoc>(host);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel(model)));
        document->Compute();
        ASSERT_NE(document->GetWedges(), nullptr);
    }

    // The layers of the faces, each once, and every face has its fourth
    // corner equal to its third.
    std::vector<std::string> FaceLayers(const std::string& text) const
    {
        std::vector<std::string> layers;
        for (const Face& face : FacesOf(text)) {
            EXPECT_EQ(face.corners[3], face.corners[2]) << face.layer;
            if (std::find(layers.begin(), layers.end(), face.layer) == layers.end())
                layers.push_back(face.layer);
        }
        std::sort(layers.begin(), layers.end());
        return layers;
    }

    std::unique_ptr<CTeskraDoc> document;
    // Any drawing call reaching a backend would be counted here: the export
    // runs with the output captured and needs no window.
    CRecordingRenderBackend backend;
    CRenderBackendScope scope{backend};
};

// The horseshoe model with rock bolts, all bolts shown, as the 4 Views panes
// show it: the faces of every formed wedge on "Wedge n - <location>", the
// opening on "Tunnel", one "Bolts" line per installed bolt with distinct
// ends, and
// header extents of the whole scene's box grown by 1% of its size on each
// side. ezdxf, an independent reader, reads the file.
TEST_F(WedgeSceneDxf, HorseshoeSceneWithBoltsReadsBackWithItsLayersAndExtents)
{
    const std::string python = PythonWithEzdxf();
    if (python.empty())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    Open("tunnel_horseshoe_rock_bolts.tkx");
    CEnt_Wedges& wedges = *document->GetWedges();
    document->GetDisplayOptions().SetBoltVisibility(kBoltVisibilityAll);
    const std::string text = ExportDxf3D(wedges, -1, false, kView3DWedges, document.get());
    EXPECT_EQ(backend.CallCount(), 0);

    std::vector<std::string> expected{"Tunnel"};
    for (int slot = 0; slot <= wedges.GetLastWedgeIndex(); ++slot)
        if (wedges.GetWedge(slot)->IsFormed() && wedges.WedgeIsShown(slot))
            expected.push_back("Wedge " + std::to_string(slot + 1) + " - " + wedges.GetWedge(slot)->GetLocationName());
    std::sort(expected.begin(), expected.end());
    ASSERT_GT(expected.size(), 2u);
    EXPECT_EQ(FaceLayers(text), expected);

    int bolts = 0;
    for (int i = 0; i < wedges.GetBoltCount(); ++i) {
        CPoint3D collar, toe;
        // "All" shows the installed bolts, not the analysis' copies of them.
        const CBoltModel& bolt = *wedges.GetBolt(i);
        bolt.GetEndPoints(collar, toe);
        bolts += bolt.GetType() == CBoltModel::kDisplayOnlyType && Distance3D(collar, toe) > 0.0 ? 1 : 0;
    }
    ASSERT_GT(bolts, 0);

    TempFolder folder;
    const std::string path = (folder.path() / "scene.dxf").string();
    CDxfTextStream stream(text);
    ASSERT_TRUE(stream.SaveTo(path));
    const char* script =
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "msp = doc.modelspace()\n"
        "lo, hi = doc.header['$EXTMIN'], doc.header['$EXTMAX']\n"
        "print(len(msp.query('LINE[layer==\"Bolts\"]')), len(msp.query('LINE')),\n"
        "      ' '.join('%.9f' % v for v in tuple(lo) + tuple(hi)))\n";
    const std::string summary = ReadWithEzdxf(python, script, path);

    const CSceneBox& box = wedges.GetSceneBox(1);
    const CPoint3D margin = (box.maximum - box.minimum) * 0.01;
    const CPoint3D lo = box.minimum - margin, hi = box.maximum + margin;
    char extents[256];
    std::snprintf(extents, sizeof extents, "%.9f %.9f %.9f %.9f %.9f %.9f", lo.x, lo.y, lo.z, hi.x, hi.y, hi.z);
    EXPECT_EQ(summary, std::to_string(bolts) + " " + std::to_string(bolts) + " " + extents);
}

// The first pane of "2 Views - End wedges" exports its own end wedge only.
TEST_F(WedgeSceneDxf, EndWedgePaneExportsItsWedgeAlone)
{
    Open("tunnel_horseshoe_rock_bolts.tkx");
    const std::string text = ExportDxf3D(*document->GetWedges(), 0, true, kViewEndWedges, document.get());
    EXPECT_EQ(FaceLayers(text), (std::vector<std::string>{"Tunnel", "Wedge 9 - Near End"}));
}

}  // namespace
