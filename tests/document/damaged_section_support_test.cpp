// The horseshoe example with its section vertex 14 moved 372 km up (y =
// 372267), as a damaged file holds it. Its perimeter bolt pattern and its
// end bolt pattern cannot be placed on that section (millions of bolts):
// they used to be dropped at the opening, so that a save wrote the model
// without them and mending the vertex did not bring them back. At y = 21388
// the vertex is within the length limit, yet neither pattern fits (42 km of
// perimeter at 1 m, 14000 rows of the 1.5 m end lattice): a mend through
// that section used to drop both for good.

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/scene/wedges_entity.h"
#include "document/support_set_aside.h"
#include "document/teskra_doc.h"
#include "drawing/entity_codes.h"
#include "foundation/text/printf_text.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/opening_section_entity.h"
#include "tests/document/document_fixture.h"
#include "tests/document/model_text_sections.h"

namespace {

constexpr const char* kHorseshoe = "tunnel_horseshoe_rock_bolts.tkx";
const std::string kVertex14 = "    -2.4148145657226703, 3.6470476127563023\r\n";
const std::string kFarVertex14 = "    -2.4148145657226703, 372267\r\n";
const std::string kVertex6 = "    1.7677669529663689, 4.767766952966369\r\n";

// The factor of safety of the wedge named "Upper Right", as the report
// writes it.
std::string UpperRightFactor(const CTeskraDoc& document)
{
    const CEnt_Wedges& wedges = *document.GetWedges();
    for (int slot = 0; slot <= wedges.GetLastWedgeIndex(); ++slot) {
        if (wedges.GetWedgeName(slot).starts_with("Upper Right"))
            return FormatText("%.3f", wedges.GetWedgeResult(slot).factor_of_safety);
    }
    return "no Upper Right wedge";
}

class DamagedSectionSupport : public DocumentTest {
protected:
    std::unique_ptr<CTeskraDoc> OpenDamaged()
    {
        damaged = WriteExampleWithLine(kHorseshoe, kVertex14, kFarVertex14, "damaged.tkx");
        auto document = std::make_unique<CTeskraDoc>(host);
        EXPECT_TRUE(document->OnOpenDocument(damaged));
        return document;
    }
    // The document writes the perimeter and end patterns as the damaged file
    // holds them.
    void ExpectTheFileSupportWritten(const CTeskraDoc& document) const
    {
        const std::string text = document.GetModelText();
        const std::string file = FileText(damaged);
        EXPECT_EQ(PerimeterPatterns(text), PerimeterPatterns(file));
        EXPECT_EQ(EndPattern(text), EndPattern(file));
    }
    static bool CarriesTheSupport(const CTeskraDoc& document)
    {
        return document.GetBoltPatterns()->GetPatternCount() == 1 && document.GetEndBoltPattern()->GetInstalledFlag();
    }
    static bool CarriesNoSupport(const CTeskraDoc& document)
    {
        return document.GetBoltPatterns()->GetPatternCount() == 0 && !document.GetEndBoltPattern()->GetInstalledFlag();
    }
    std::filesystem::path damaged;
    const std::string example = FileText(ExampleModel(kHorseshoe));
};

} // namespace

// Opened, the model warns that the two patterns are kept aside until the
// vertex is mended in Opening > Coordinate Table...; it carries neither, and
// a save at once writes both as the file held them.
TEST_F(DamagedSectionSupport, ASaveBeforeTheMendWritesTheSupportAsTheFileHeldIt)
{
    const auto document = OpenDamaged();
    ASSERT_EQ(host.prompts.MessageTexts().size(), 1u);
    const std::string warning = host.prompts.MessageTexts().back();
    EXPECT_NE(warning.find("vertex 14 of the opening section has y = 372267"), std::string::npos) << warning;
    EXPECT_NE(warning.find("Opening > Coordinate Table..."), std::string::npos) << warning;
    EXPECT_EQ(warning.find("Enter Coordinates"), std::string::npos) << warning;
    EXPECT_NE(warning.find(std::string("installed bolt patterns: 1 pattern(s) ") + kFarVertexReason),
              std::string::npos)
        << warning;
    // The end pattern too is kept aside for the vertex, not for its spacing.
    EXPECT_NE(warning.find(std::string("end bolt pattern: the pattern ") + kFarVertexReason), std::string::npos)
        << warning;
    EXPECT_EQ(warning.find("spacing"), std::string::npos) << warning;
    EXPECT_TRUE(CarriesNoSupport(*document)) << "neither drawn nor analysed";

    ASSERT_TRUE(document->OnSaveDocument(folder / "saved.tkx"));
    const std::string saved = FileText(folder / "saved.tkx");
    const std::string file = FileText(damaged);
    EXPECT_EQ(PerimeterPatterns(saved), PerimeterPatterns(file));
    EXPECT_EQ(EndPattern(saved), EndPattern(file));
}

// Delete Opening Section removes every support, the support kept aside
// too: nothing is said about patterns that could not be placed, and Undo
// brings the damaged section back with its support
// kept aside again.
TEST_F(DamagedSectionSupport, DeletingTheSectionDropsTheSupportKeptAside)
{
    const auto document = OpenDamaged();
    document->RecordUndoableAction("Open");
    const std::size_t warnings = host.prompts.MessageTexts().size();
    document->DeleteOpeningSection();
    EXPECT_EQ(host.prompts.MessageTexts().size(), warnings) << host.prompts.MessageTexts().back();
    EXPECT_TRUE(CarriesNoSupport(*document));

    document->OnEditUndo();
    EXPECT_TRUE(CarriesNoSupport(*document)) << "the far vertex is back: the support is kept aside again";
    ASSERT_TRUE(document->OnSaveDocument(folder / "undone.tkx"));
    EXPECT_EQ(PerimeterPatterns(FileText(folder / "undone.tkx")), PerimeterPatterns(FileText(damaged)));
}

// The two commands that mend the vertex, each as its document operation: the
// Coordinate Table's rows, and Move Vertices shifting the selected vertex 14
// by the step from where it is to where the example has it (so its y may
// differ from the example's in the last bits).
namespace {

struct Mend {
    const char* name;
    bool (*apply)(CTeskraDoc& document);
    int steps;  // undo steps the mend records
};

void PrintTo(const Mend& mend, std::ostream* out)
{
    *out << mend.name;
}

const CPoint2D kExampleVertex14{-2.4148145657226703, 3.6470476127563023};

bool MendInCoordinateTable(CTeskraDoc& document)
{
    std::vector<CPoint2D> points;
    const COpeningSectionEntity& section = *document.GetOpeningSection();
    for (int i = 0; i < section.GetVertexCount(); ++i)
        points.push_back(section.GetVertexPoint(i));
    points[13] = kExampleVertex14;
    return document.SetOpeningSectionPoints(points);
}

bool MoveVertexTo(CTeskraDoc& document, int index, const CPoint2D& to)
{
    COpeningSectionEntity& section = *document.GetOpeningSection();
    section.ClearVertexSelection();
    section.SetVertexSelection(index, true, false);
    document.BeginVertexMove(section.GetVertexPoint(index));
    document.MoveSelectedVerticesTo(to);
    std::string reason;
    const bool committed = document.CommitVertexMove(reason);
    EXPECT_TRUE(reason.empty()) << reason;
    return committed;
}

bool MoveVertex14To(CTeskraDoc& document, const CPoint2D& to) { return MoveVertexTo(document, 13, to); }

bool MendByMoveVertices(CTeskraDoc& document) { return MoveVertex14To(document, kExampleVertex14); }

// Halfway first, to where the vertex is within the limit but the support
// still does not fit.
const CPoint2D kHighVertex14At{kExampleVertex14.x, 21388.0};

bool MendByMoveVerticesInTwoSteps(CTeskraDoc& document)
{
    return MoveVertex14To(document, kHighVertex14At) && MoveVertex14To(document, kExampleVertex14);
}

class MendedSectionSupport : public DamagedSectionSupport, public testing::WithParamInterface<Mend> {};

} // namespace

// The vertex mended: the section carries both patterns again and the saved
// model's support is the example's, with the example's factor of safety for
// the Upper Right wedge (1320.995, the value the unmodified example itself
// gives); the mend says what it installed. Undo sets the support aside
// again, at every step of the mend, Redo brings it back.
TEST_P(MendedSectionSupport, TheMendedSectionCarriesTheSupportOfTheFileAgain)
{
    const auto document = OpenDamaged();
    const COpeningSectionEntity& section = *document->GetOpeningSection();
    ASSERT_EQ(section.GetVertexCount(), 15);
    ASSERT_EQ(section.GetVertexPoint(13).y, 372267.0);
    const std::size_t warnings = host.prompts.MessageTexts().size();
    ASSERT_TRUE(GetParam().apply(*document));
    EXPECT_NEAR(section.GetVertexPoint(13).y, kExampleVertex14.y, 1e-9);
    EXPECT_TRUE(CarriesTheSupport(*document));
    ASSERT_EQ(host.prompts.MessageTexts().size(), warnings + 1) << "one report, at the step that installs";
    const std::string report = host.prompts.MessageTexts().back();
    EXPECT_NE(report.find("1 bolt pattern(s) kept aside from the model file were installed"), std::string::npos)
        << report;
    EXPECT_NE(report.find("The end bolt pattern kept aside from the model file was installed"), std::string::npos)
        << report;
    EXPECT_EQ(report.find("still"), std::string::npos) << report;

    const auto reopened = SaveAndReopen(*document);
    ASSERT_NE(reopened, nullptr);
    const std::string saved = FileText(folder / "saved.tkx");
    EXPECT_EQ(PerimeterPatterns(saved), PerimeterPatterns(example));
    EXPECT_EQ(EndPattern(saved), EndPattern(example));
    CTeskraDoc original(host);
    ASSERT_TRUE(original.OnOpenDocument(ExampleModel(kHorseshoe)));
    EXPECT_EQ(UpperRightFactor(original), "1320.995");
    EXPECT_EQ(UpperRightFactor(*reopened), "1320.995");
    EXPECT_EQ(UpperRightFactor(*document), "1320.995");

    for (int step = 0; step < GetParam().steps; ++step) {
        SCOPED_TRACE(step);
        document->OnEditUndo();
        EXPECT_GT(document->GetOpeningSection()->GetVertexPoint(13).y, 21000.0);
        EXPECT_TRUE(CarriesNoSupport(*document));
        ExpectTheFileSupportWritten(*document);
    }
    EXPECT_EQ(document->GetOpeningSection()->GetVertexPoint(13).y, 372267.0);
    for (int step = 0; step < GetParam().steps; ++step)
        document->OnEditRedo();
    EXPECT_TRUE(CarriesTheSupport(*document));
    EXPECT_EQ(UpperRightFactor(*document), "1320.995");
    EXPECT_EQ(host.prompts.MessageTexts().size(), warnings + 1) << "undo and redo read the support, silently";
}

INSTANTIATE_TEST_SUITE_P(ByEitherCommand, MendedSectionSupport,
                         testing::Values(Mend{"CoordinateTable", MendInCoordinateTable, 1},
                                         Mend{"MoveVertices", MendByMoveVertices, 1},
                                         Mend{"MoveVerticesInTwoSteps", MendByMoveVerticesInTwoSteps, 2}),
                         [](const testing::TestParamInfo<Mend>& info) { return std::string(info.param.name); });

// The vertex moved part of the way, to y = 21388: within the limit, but the
// section carries neither pattern. The support stays aside unchanged, and
// silently, through that step, through a step that leaves the section alone,
// and through a save and a reopening, whose warning now gives each pattern's
// own reason; the reopened model's first section the support fits gets it.
TEST_F(DamagedSectionSupport, ASectionTheSupportDoesNotFitKeepsItAsideUntilOneItFits)
{
    const auto document = OpenDamaged();
    document->RecordUndoableAction("Open");
    const std::size_t warnings = host.prompts.MessageTexts().size();
    ASSERT_TRUE(MoveVertex14To(*document, kHighVertex14At));
    EXPECT_EQ(host.prompts.MessageTexts().size(), warnings) << host.prompts.MessageTexts().back();
    EXPECT_TRUE(CarriesNoSupport(*document));
    ExpectTheFileSupportWritten(*document);

    CProjectSettings settings = document->GetContent().project_settings;
    settings.SetTitle("Halfway");
    document->GetContent().project_settings = settings;
    document->RecordUndoableAction("Project Settings");
    EXPECT_EQ(host.prompts.MessageTexts().size(), warnings) << host.prompts.MessageTexts().back();
    EXPECT_TRUE(CarriesNoSupport(*document));
    ExpectTheFileSupportWritten(*document);

    ASSERT_TRUE(document->OnSaveDocument(folder / "halfway.tkx"));
    CTeskraDoc reopened(host);
    ASSERT_TRUE(reopened.OnOpenDocument(folder / "halfway.tkx"));
    ASSERT_EQ(host.prompts.MessageTexts().size(), warnings + 1);
    const std::string warning = host.prompts.MessageTexts().back();
    EXPECT_NE(warning.find(std::string("installed bolt patterns: 1 pattern(s) cannot be placed on the opening "
                                       "section; each is ") +
                           kSupportSetAside),
              std::string::npos)
        << warning;
    EXPECT_NE(warning.find("end bolt pattern: The bolt spacing is too small"), std::string::npos) << warning;
    EXPECT_EQ(warning.find(kFarVertexReason), std::string::npos) << warning;
    EXPECT_TRUE(CarriesNoSupport(reopened));
    EXPECT_EQ(PerimeterPatterns(reopened.GetModelText()), PerimeterPatterns(FileText(damaged)));
    EXPECT_EQ(EndPattern(reopened.GetModelText()), EndPattern(FileText(damaged)));

    ASSERT_TRUE(MendByMoveVertices(reopened));
    EXPECT_TRUE(CarriesTheSupport(reopened));
    EXPECT_EQ(PerimeterPatterns(reopened.GetModelText()), PerimeterPatterns(example));
    EXPECT_EQ(EndPattern(reopened.GetModelText()), EndPattern(example));
    EXPECT_EQ(UpperRightFactor(reopened), "1320.995");
}

// The bolt property of the patterns kept aside stays in use: the Bolt
// Properties dialog may not delete it from under them.
TEST_F(DamagedSectionSupport, TheSupportKeptAsideKeepsItsBoltPropertyInUse)
{
    const auto document = OpenDamaged();
    ASSERT_TRUE(CarriesNoSupport(*document));
    EXPECT_EQ(document->MakeBoltPropertyIndexTable(), PropertyIndexTable{0});
}

// The support kept aside follows the vertices the section loses, as the
// placed support does: the far vertex 14 deleted (Delete Vertices) takes the
// pattern's end from segment 14 to segment 13 and installs both patterns,
// as deleting that vertex of the example itself leaves them.
TEST_F(DamagedSectionSupport, DeletingTheFarVertexInstallsTheSupportOnTheSegmentsLeft)
{
    const auto delete_vertex14 = [](CTeskraDoc& document) {
        COpeningSectionEntity& section = *document.GetOpeningSection();
        section.ClearVertexSelection();
        section.SetVertexSelection(13, true, false);
        return document.DeleteSelectedVertices();
    };
    CTeskraDoc original(host);
    ASSERT_TRUE(original.OnOpenDocument(ExampleModel(kHorseshoe)));
    ASSERT_TRUE(delete_vertex14(original));
    ASSERT_TRUE(CarriesTheSupport(original));

    const auto document = OpenDamaged();
    ASSERT_TRUE(delete_vertex14(*document));
    EXPECT_TRUE(CarriesTheSupport(*document));
    const std::string text = document->GetModelText();
    EXPECT_NE(PerimeterPatterns(text).find("vertex end: 13"), std::string::npos) << PerimeterPatterns(text);
    EXPECT_EQ(PerimeterPatterns(text), PerimeterPatterns(original.GetModelText()));
    EXPECT_EQ(EndPattern(text), EndPattern(original.GetModelText()));
}

// A damaged file whose section repeats its vertex 6: the reader keeps the
// pattern aside on the 16 vertices (segments 1 to 15), and the opening then
// drops the repeated vertex. The pattern kept aside follows, so a save writes
// it on the segments of the 15 vertices saved; it used to keep segment 15,
// which the saved section lacks, and the saved model lost it on reopening.
TEST_F(DamagedSectionSupport, TheSupportKeptAsideFollowsARepeatedVertexRemovedAtTheOpening)
{
    std::string text = FileText(ExampleModel(kHorseshoe));
    for (const auto& [from, to] : {std::pair<std::string, std::string>{kVertex14, kFarVertex14},
                                   {kVertex6, kVertex6 + kVertex6},
                                   {"  numvert: 15\r\n", "  numvert: 16\r\n"},
                                   {"    vertex end: 14\r\n", "    vertex end: 15\r\n"}}) {
        const std::size_t at = text.find(from, text.find("start installed bolt patterns:"));
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    WriteText(folder / "repeated.tkx", text);
    CTeskraDoc document(host);
    ASSERT_TRUE(document.OnOpenDocument(folder / "repeated.tkx"));
    ASSERT_EQ(document.GetOpeningSection()->GetVertexCount(), 15);
    EXPECT_TRUE(CarriesNoSupport(document));
    damaged = WriteExampleWithLine(kHorseshoe, kVertex14, kFarVertex14, "damaged.tkx");
    ExpectTheFileSupportWritten(document);
    ASSERT_TRUE(MendByMoveVertices(document));
    EXPECT_TRUE(CarriesTheSupport(document));
    EXPECT_EQ(PerimeterPatterns(document.GetModelText()), PerimeterPatterns(example));
}

// Add Vertex before the mend, at the middle of the crown's segment from
// vertex 8 to 9, which the perimeter pattern covers (it runs from vertex 2 to
// vertex 15): the pattern kept aside follows the new numbering as a placed
// one does, so the mended model's pattern is the example's with the same
// vertex added. It used to keep "vertex end: 14", one segment short.
TEST_F(DamagedSectionSupport, TheSupportKeptAsideFollowsAVertexAdded)
{
    const auto add_crown_vertex = [](CTeskraDoc& document) {
        COpeningSectionEntity& section = *document.GetOpeningSection();
        const CPoint2D from = section.GetVertexPoint(7);
        const CPoint2D to = section.GetVertexPoint(8);
        bool found = false;
        EXPECT_TRUE(section.InsertVertexOnOutline(kOutlineInsert, (from.x + to.x) / 2, (from.y + to.y) / 2, nullptr,
                                                  &found));
        ASSERT_EQ(section.GetVertexCount(), 16);
        document.RecordSectionChange("Add Vertex");
    };
    CTeskraDoc original(host);
    ASSERT_TRUE(original.OnOpenDocument(ExampleModel(kHorseshoe)));
    add_crown_vertex(original);
    ASSERT_TRUE(CarriesTheSupport(original));
    EXPECT_NE(PerimeterPatterns(original.GetModelText()).find("vertex end: 15"), std::string::npos);

    const auto document = OpenDamaged();
    add_crown_vertex(*document);
    EXPECT_TRUE(CarriesNoSupport(*document)) << "the far vertex is still there";
    ASSERT_TRUE(MoveVertexTo(*document, 14, kExampleVertex14));
    EXPECT_TRUE(CarriesTheSupport(*document));
    EXPECT_EQ(PerimeterPatterns(document->GetModelText()), PerimeterPatterns(original.GetModelText()));
}

// The end pattern is the user's once they change it: an Add Pattern tried
// and abandoned leaves the pattern kept aside as the file holds it, while a
// pattern installed in its place (5 m spacings fit the section with its
// vertex at y = 21388, where the file's 1.5 m lattice does not) and then
// deleted leaves no end pattern, at the save and after the mend. The kept
// pattern used to come back in both: the abandoned preview's spacings were
// saved as installed, and so was the deleted pattern.
TEST_F(DamagedSectionSupport, AnEndPatternTheUserChangesReplacesTheOneKeptAside)
{
    const auto document = OpenDamaged();
    ASSERT_TRUE(MoveVertex14To(*document, kHighVertex14At));
    CEnt_Ends_BoltPatterns& end = *document->GetEndBoltPattern();
    CEndBoltPattern tried = end.GetPattern();
    tried.SetCentre({0.0, 2.0});
    tried.SetHorizontalSpacing(5.0);
    tried.SetVerticalSpacing(5.0);

    end.PreviewPattern(tried);
    document->CancelAllModes();
    EXPECT_EQ(EndPattern(document->GetModelText()), EndPattern(FileText(damaged))) << "the preview was abandoned";

    end.PreviewPattern(tried);
    ASSERT_TRUE(end.ApplyPreview()) << end.GetMessage();
    document->RecordUndoableAction("Install bolt pattern on ends");
    document->DeleteEndBoltPattern();
    const std::string deleted = EndPattern(document->GetModelText());
    EXPECT_NE(deleted.find("is installed: no"), std::string::npos) << deleted;
    ASSERT_TRUE(MendByMoveVertices(*document));
    EXPECT_FALSE(document->GetEndBoltPattern()->GetInstalledFlag());
    EXPECT_EQ(document->GetBoltPatterns()->GetPatternCount(), 1) << "the perimeter pattern is still the file's";
}
