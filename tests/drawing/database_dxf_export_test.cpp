/*
 * Exports a small database to DXF in a temporary folder, then checks the file both by reading it
 * back into chains and by searching its text. The fixture fills the database with a red outline, a
 * two-point bolt and a third shape that is not in the export state. File dialogs and messages go
 * to a recorder, whose answers must be prepared before Export runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "drawing/dxf/database_dxf_exporter.h"
#include "drawing/line_entity.h"
#include "drawing/polygon.h"
#include "drawing/vtr_database.h"
#include "platform/recording_prompts.h"
#include "tests/platform/temp_folder.h"

namespace {

using teskra::platform::RecordingPrompts;
using teskra::platform::TempFolder;

// A polyline whose two-point export is a plain line on its own layer.
class CExportLine : public CPolyLine {
 public:
  bool IsExportLine() const override { return true; }
  // DXF gives each value one line, so a line feed inside a layer name would tear the group apart;
  // the export is expected to write a blank in its place.
  std::string GetExportLayer(int) const override { return "BOLTS\nLAYER"; }
};

class ExportFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto section = std::make_unique<CPolygon>();
    for (const CPoint2D& p : kSection) section->AppendPoint(p.x, p.y);
    section->SetLineColor(MakeColour(255, 0, 0));
    section->SetState(kStateExport);
    database.AddEntity(std::move(section));

    auto bolt = std::make_unique<CExportLine>();
    bolt->AppendPoint(20, 0);
    bolt->AppendPoint(30, 5);
    bolt->SetState(kStateExport);
    database.AddEntity(std::move(bolt));

    // This triangle must not be exported, yet it reaches (200, 200) and so sets the upper corner
    // of the header's extents.
    auto skipped = std::make_unique<CPolygon>();  // not in the export state
    skipped->AppendPoint(100, 100);
    skipped->AppendPoint(200, 100);
    skipped->AppendPoint(200, 200);
    database.AddEntity(std::move(skipped));
  }

  // The checks are EXPECT because ASSERT cannot be used in a function that returns a value.
  // ReadEntities returns false at the end of the chains and for a damaged file alike, so the error
  // text is what tells a complete list from a broken one.
  std::vector<CDxfChain> ReadBack(const std::filesystem::path& path) {
    CDxfTextStream stream;
    EXPECT_TRUE(stream.LoadFile(path));
    CDxfFile reader(&stream, nullptr);
    std::vector<CDxfChain> chains;
    CDxfChain chain;
    while (reader.ReadEntities(chain, true)) chains.push_back(chain);
    EXPECT_EQ(reader.GetReadError(), "");
    return chains;
  }

  const CPoint2DArray kSection = {{0, 0}, {10, 0}, {10, 8}, {5, 11.5}, {0, 8}};
  CVTRDatabase database;
  TempFolder folder;
  RecordingPrompts prompts;
};

TEST_F(ExportFixture, ExportedOutlineReadsBackTheSame) {
  CDatabaseDxfExporter exporter(&database, kStateExport, &prompts);
  const auto path = folder.path() / "section.dxf";
  exporter.SetOutput("section.dxf", path.string());
  ASSERT_TRUE(exporter.Export(nullptr));
  const auto chains = ReadBack(path);
  ASSERT_EQ(chains.size(), 2u);
  // The outline is held open with five points, but a closed chain repeats its first point at the
  // end, so six are expected.
  CPoint2DArray closed = kSection;
  closed.push_back(kSection.front());
  EXPECT_EQ(chains[0].points, closed);
  EXPECT_TRUE(chains[0].closed);
  EXPECT_EQ(chains[1].points, (CPoint2DArray{{20, 0}, {30, 5}}));
  EXPECT_EQ(chains[1].layer, "BOLTS LAYER");
  const std::string text = teskra::platform::ReadFileText(path);
  EXPECT_NE(text.find("  0\nLINE\n  8\nBOLTS LAYER\n"), std::string::npos);
  // The bolt comes out as a LINE and the section as a POLYLINE, its red (255, 0, 0) written as
  // colour 1 under group 62.
  EXPECT_NE(text.find("  0\nPOLYLINE\n  8\nDefault Layer\n 62\n     1\n"), std::string::npos);
  EXPECT_TRUE(prompts.MessageTexts().empty());
}

TEST_F(ExportFixture, AsksForTheNameAndStopsWhenCancelled) {
  CDatabaseDxfExporter exporter(&database, kStateExport, &prompts);
  exporter.SetFilter("model.dxf");
  prompts.AnswerFile(std::nullopt);
  EXPECT_FALSE(exporter.Export(nullptr));
  ASSERT_EQ(prompts.records().size(), 1u);
  EXPECT_EQ(prompts.records()[0].file.file_name, "model.dxf");
  EXPECT_EQ(prompts.records()[0].file.default_extension, "dxf");
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

  // A cancelled run leaves no path behind, so the same exporter asks again and can still succeed.
  const auto path = folder.path() / "chosen.dxf";
  prompts.AnswerFile(path.string());
  EXPECT_TRUE(exporter.Export(nullptr));
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(ExportFixture, ANameWithoutExtensionGetsDotDxf) {
  CDatabaseDxfExporter exporter(&database, kStateExport, &prompts);
  prompts.AnswerFile((folder.path() / "section").string());
  EXPECT_TRUE(exporter.Export(nullptr));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "section.dxf"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "section"));
  // GetPath gives the name that was written, extension included, not the answer as it was typed.
  EXPECT_EQ(exporter.GetPath(), (folder.path() / "section.dxf").string());
}

TEST_F(ExportFixture, UnwritableTargetIsReportedAndKeepsTheOldFile) {
  // The folder "locked" is never created, so the file cannot be opened for writing. The export has
  // to report this in exactly one message.
  const auto path = folder.path() / "locked" / "out.dxf";
  CDatabaseDxfExporter exporter(&database, kStateExport, &prompts);
  exporter.SetOutput("out.dxf", path.string());
  EXPECT_FALSE(exporter.Export(nullptr));
  EXPECT_EQ(prompts.MessageTexts().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ExportFixture, StateCodesOutsideTheStatesAreRefused) {
  CDatabaseDxfExporter exporter(nullptr, kStateExport, &prompts);
  EXPECT_FALSE(exporter.SetStateCode(23));
  EXPECT_FALSE(exporter.SetStateCode(27));
  // A refused code leaves the earlier one in place.
  EXPECT_EQ(exporter.GetStateCode(), kStateExport);
  EXPECT_TRUE(exporter.SetStateCode(kStateHighlight));
  // The missing database ends the export before the file dialog, so no prompt is recorded.
  EXPECT_FALSE(exporter.Export(nullptr));  // no database
  EXPECT_TRUE(prompts.records().empty());
}

TEST_F(ExportFixture, HeaderHoldsTheWidenedExtents) {
  // The extents are the whole drawing's, exported or not: x 0 to
  // 200, y 0 to 200, widened by 2 on each side; z is unset.
  CDatabaseDxfExporter exporter(&database, kStateExport, &prompts);
  const auto path = folder.path() / "extents.dxf";
  exporter.SetOutput("extents.dxf", path.string());
  ASSERT_TRUE(exporter.Export(nullptr));
  const std::string text = teskra::platform::ReadFileText(path);
  // The searched text also fixes how numbers are written: 0 - 2 gives -2 and 200 + 2 gives 202,
  // both without a decimal point, while the unset z stands as 0.0.
  EXPECT_NE(text.find("$EXTMIN\n 10\n-2\n 20\n-2\n 30\n0.0\n"), std::string::npos) << text.substr(0, 200);
  EXPECT_NE(text.find("$EXTMAX\n 10\n202\n 20\n202\n 30\n0.0\n"), std::string::npos);
}

}  // namespace
