// The meshes behind the sample triangles of a few joint faces, node for node
// and triangle for triangle, against the meshes an earlier build made
// (fixtures/README.md says how). A faster face sampler must give these
// exactly: the sample triangles carry the field points of the stress pass.

#include "stress/face/face_triangulator.h"
#include "stress/mesh/bc_mesh.h"
#include "tests/stress/face/joint_faces.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

// What a mesh held when the sampler let it go.
struct SampleMesh {
    std::vector<CPoint2D> nodes; // working coordinates, corner nodes included
    std::vector<std::array<int, 3>> triangles;
};

class RecordingMesh : public BCMesh {
public:
    explicit RecordingMesh(SampleMesh& out) : m_out(out) {}
    ~RecordingMesh() override
    {
        m_out = {};
        for (int i = 0; i < GetNodeCount(); ++i)
            m_out.nodes.push_back({Node(i).x, Node(i).y});
        std::vector<int> a, b, c;
        const int count = GetElements(a, b, c);
        for (int k = 0; k < count; ++k)
            m_out.triangles.push_back({a[k], b[k], c[k]});
    }

private:
    SampleMesh& m_out;
};

class RecordingTriangulator : public CFaceTriangulator {
public:
    mutable SampleMesh recorded;

protected:
    std::unique_ptr<BCMesh> CreateMesh() const override
    {
        return std::make_unique<RecordingMesh>(recorded);
    }
};

struct FaceCase {
    const char* name; // fixtures/<name>.mesh
    CPoint3DArray face;
    int samples;
};

std::vector<FaceCase> Faces()
{
    return {
        {"pyramid_face", joint_faces::PyramidFace(), 100},
        {"horseshoe_sliver_face", joint_faces::HorseshoeSliverFace(), 100},
        // A tilted, non-convex face finely sampled.
        {"tilted_l_face",
         {{1, 2, 3}, {9, 6, 11}, {10, 8, 9.5}, {5, 5.5, 4.5}, {3.5, 8, 1}, {0.5, 4.5, 0}, {1, 2, 3}},
         400},
    };
}

std::filesystem::path FixturePath(const FaceCase& face)
{
    return std::filesystem::path(TESKRA_SOURCE_DIR) / "tests" / "stress" / "face" / "fixtures" /
           (std::string(face.name) + ".mesh");
}

// Coordinates as hexadecimal floating point, so that they read back bit for bit.
std::string Write(const SampleMesh& mesh)
{
    std::ostringstream out;
    out << "nodes " << mesh.nodes.size() << '\n' << std::hexfloat;
    for (const CPoint2D& p : mesh.nodes)
        out << p.x << ' ' << p.y << '\n';
    out << "triangles " << mesh.triangles.size() << '\n';
    for (const auto& t : mesh.triangles)
        out << t[0] << ' ' << t[1] << ' ' << t[2] << '\n';
    return out.str();
}

bool Read(std::istream& in, SampleMesh& mesh)
{
    std::string word, x, y;
    std::size_t count = 0;
    if (!(in >> word >> count) || word != "nodes")
        return false;
    mesh.nodes.resize(count);
    for (CPoint2D& p : mesh.nodes) {
        if (!(in >> x >> y))
            return false;
        p = {std::strtod(x.c_str(), nullptr), std::strtod(y.c_str(), nullptr)};
    }
    if (!(in >> word >> count) || word != "triangles")
        return false;
    mesh.triangles.resize(count);
    for (auto& t : mesh.triangles) {
        if (!(in >> t[0] >> t[1] >> t[2]))
            return false;
    }
    return true;
}

SampleMesh Sample(const FaceCase& face)
{
    RecordingTriangulator triangulator;
    triangulator.SetSampleCount(face.samples);
    triangulator.SetPolygon(face.face);
    EXPECT_TRUE(triangulator.Triangulate());
    return triangulator.recorded;
}

} // namespace

// With TESKRA_WRITE_FACE_MESHES set the fixtures are written instead.
TEST(FaceSampleMeshes, EqualTheMeshesOfTheEarlierBuild)
{
    for (const FaceCase& face : Faces()) {
        SCOPED_TRACE(face.name);
        const SampleMesh computed = Sample(face);
        ASSERT_GT(computed.triangles.size(), 50u);
        if (std::getenv("TESKRA_WRITE_FACE_MESHES")) {
            std::ofstream(FixturePath(face)) << Write(computed);
            continue;
        }
        std::ifstream in(FixturePath(face));
        SampleMesh stored;
        ASSERT_TRUE(Read(in, stored)) << FixturePath(face);
        ASSERT_EQ(computed.nodes.size(), stored.nodes.size());
        for (std::size_t i = 0; i < stored.nodes.size(); ++i) {
            ASSERT_EQ(computed.nodes[i].x, stored.nodes[i].x) << "node " << i;
            ASSERT_EQ(computed.nodes[i].y, stored.nodes[i].y) << "node " << i;
        }
        EXPECT_EQ(computed.triangles, stored.triangles);
    }
}
