#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>

#include "document/scene/wedges_entity.h"
#include "engine/wedge_analysis.h"
#include "model/bolt_patterns_entity.h"
#include "model/scale_data_type.h"
#include "model/opening_section_entity.h"
#include "tests/document/document_fixture.h"
#include "tests/platform/access_time.h"
#include "tests/platform/dead_process_id.h"
#include "tests/platform/named_pipe.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSquareExample = "tunnel_square_three_joints.tkx";
constexpr const char* kHorseshoeExample = "tunnel_horseshoe_rock_bolts.tkx";

class DocumentLifecycle : public DocumentTest
{
protected:
    std::unique_ptr<CTeskraDoc> Open(const fs::path& path)
    {
        auto document = std::make_unique<CTeskraDoc>(host);
        EXPECT_TRUE(document->OnOpenDocument(path)) << path;
        return document;
    }
    static CPoint2DArray SectionPoints(const CTeskraDoc& document)
    {
        CPoint2DArray points;
        document.GetOpeningSection()->GetPoints(points);
        return points;
    }
    // The formed perimeter wedge whose apex lies above the section's top.
    static int RoofSlot(const CTeskraDoc& document, double top)
    {
        for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot) {
            const CWedgeResult result = document.GetWedges()->GetWedgeResult(slot);
            if (result.formed && result.local_points.points[CWedgePointSet::kApex].y > top)
                return slot;
        }
        return -1;
    }
    static void ExpectSameModel(const CTeskraDoc& a, const CTeskraDoc& b)
    {
        EXPECT_TRUE(IsEqual(a.GetContent(), b.GetContent()));
        EXPECT_EQ(SectionPoints(a), SectionPoints(b));
        EXPECT_EQ(a.GetBoltPatterns()->GetPatternCount(), b.GetBoltPatterns()->GetPatternCount());
        EXPECT_EQ(a.GetModelText(), b.GetModelText());
    }
};

// The square example: a 6 m square opening from y = 0 to the roof at y = 6, trend 30,
// plunge 0, three joints dipping 45 toward 180, 60 and 296, rock unit weight
// 0.0265 MN/m3. The roof wedge is a pyramid on the horizontal roof: each face
// dips 45 outward, so its footprint is the triangle whose sides have outward
// normals at azimuths 60, 180 and 296 and the apex stands over the incentre
// at h = r tan 45 = r (r the inradius).
//   Interior angles: 180 - (180 - 60) = 60, 180 - (296 - 180) = 64, 180 - (420 - 296) = 56.
//   A vertex between sides with normals a and b lies at r (a + b) / (1 + cos(b - a)).
//   Across the tunnel (azimuth 120) the vertices lie at
//     (cos -60 + cos 60) / (1 + cos 120) r = 2 r,
//     (cos 60 + cos 176) / (1 + cos 116) r = -0.885930 r,
//     (cos 176 + cos -60) / (1 + cos 124) r = -1.128757 r;
//   the largest pyramid spans the roof's width 6: 3.128757 r = 6, r = 1.917695.
//   Area A = r^2 (cot 30 + cot 32 + cot 28) = r^2 5.213112 = 19.17149.
//   Volume V = A h / 3 = 12.25502; weight 0.0265 V = 0.3247581; apex height 1.917695
//   above the roof, over the incentre 3 - 2 r = 0.835 from the axis.
TEST_F(DocumentLifecycle, OpenedExampleComputesTheRoofPyramid)
{
    const auto document = Open(ExampleModel(kSquareExample));
    const int roof = RoofSlot(*document, 6.0);
    ASSERT_GE(roof, 0);
    const CWedgeResult result = document->GetWedges()->GetWedgeResult(roof);
    EXPECT_NEAR(result.volume, 12.25502, 1e-5 * 12.25502);
    EXPECT_NEAR(result.weight, 0.3247581, 1e-5 * 0.3247581);
    EXPECT_NEAR(result.apex_height, 1.917695, 1e-5 * 1.917695);
    EXPECT_NEAR(std::fabs(result.local_points.points[CWedgePointSet::kApex].x), 0.835389, 1e-5);
    EXPECT_EQ(document->GetTitle(), kSquareExample);
    EXPECT_FALSE(document->IsModified());
    EXPECT_FALSE(document->GetUndoManager().CanUndo()) << "the open snapshot is the first entry";
}

// A unit weight of 1e308 used to reach the analysis and give the roof
// pyramid an infinite weight; then it kept 2.7, the tonnes default, read as
// MN/m3. It lies outside the range the Input Data dialog accepts, so the
// field keeps the default of the file's own MPa units, 0.0265 MN/m3. The
// weight is then the pyramid's volume from above times 0.0265:
// 12.25502 x 0.0265 = 0.3247580, and the one warning names the value, its
// unit and the line.
TEST_F(DocumentLifecycle, AUnitWeightBeyondAnyRockIsNamedAndKeptFinite)
{
    const auto document = Open(
        WriteExampleWithLine(kSquareExample, "  gamma rock: 0.0265\r\n", "  gamma rock: 1e308\r\n", "heavy.tkx"));
    EXPECT_FALSE(document->GetReadEndedEarly());
    const std::vector<std::string> messages = host.prompts.MessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("line 7: gamma rock \"1e308\" lies outside (0, 1000000000]; 0.0265 MN/m3 is kept"),
              std::string::npos)
        << messages[0];
    const int roof = RoofSlot(*document, 6.0);
    ASSERT_GE(roof, 0);
    EXPECT_NEAR(document->GetWedges()->GetWedgeResult(roof).weight, 0.3247580, 1e-5 * 0.3247580);
}

// A section vertex 372 km out (y = 372267, from a damaged file) used to
// open without a word, giving the roof wedge a weight of 1e13 MN. The model
// opens with the vertex as it stands, for the user to mend in Opening >
// Coordinate Table..., and the warning after opening names its line and value.
TEST_F(DocumentLifecycle, AVertexBeyondTheLengthLimitOpensAndIsNamed)
{
    const auto document =
        Open(WriteExampleWithLine(kSquareExample, "    3, 6\r\n", "    3, 372267\r\n", "far.tkx"));
    const std::vector<std::string> messages = host.prompts.MessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("line 266: vertex 3 of the opening section has y = 372267, outside [-100000, 100000]"),
              std::string::npos)
        << messages[0];
    EXPECT_EQ(SectionPoints(*document), (CPoint2DArray{{-3, 0}, {3, 0}, {3, 372267}, {-3, 6}}));
}

// A vertex line pasted from a spreadsheet with decimal commas, "2,5; 3"
// for (2.5, 3), used to open without a word as the vertex (2, 5): a spike in
// the right wall that changed a wedge's factor of safety from 1321 to 55.
// The vertex still reads as the file format reads it, and the warning after
// opening names the line and what was read.
TEST_F(DocumentLifecycle, AVertexLineWithTextAfterItsNumbersOpensAndIsNamed)
{
    const auto document =
        Open(WriteExampleWithLine(kSquareExample, "    3, 6\r\n", "    2,5; 3\r\n", "comma.tkx"));
    const std::vector<std::string> messages = host.prompts.MessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("line 266: vertex 3 of the opening section \"2,5; 3\" was read as 2, 5"),
              std::string::npos)
        << messages[0];
    EXPECT_EQ(SectionPoints(*document), (CPoint2DArray{{-3, 0}, {3, 0}, {2, 5}, {-3, 6}}));
}

// A file cut short opens with what it holds and a warning that says where it
// ends and what is missing; the square example cut before its geometry has
// no opening section, so no wedge forms.
TEST_F(DocumentLifecycle, AFileCutShortOpensWithAWarning)
{
    const std::string text = FileText(ExampleModel(kSquareExample));
    WriteText(folder / "cut.tkx", text.substr(0, text.find("\r\ngeometry:") + 2));

    const auto document = Open(folder / "cut.tkx");
    EXPECT_TRUE(document->GetReadEndedEarly());
    EXPECT_EQ(document->GetOpeningSection()->GetVertexCount(), 0);
    const std::vector<std::string> messages = host.prompts.MessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("The file ends early, after line ", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("The section \"geometry\" is missing."), std::string::npos) << messages[0];

    const auto whole = Open(ExampleModel(kSquareExample));
    EXPECT_FALSE(whole->GetReadEndedEarly());
}

// A volume limit of V/8 on the roof pyramid's own group scales it by 1/2
// (volume goes with the cube of the scale): after the computation the
// document's scale settings hold the scaled wedge's measures, from the hand
// values above: volume 12.25502 / 8 = 1.531878, weight 0.3247581 / 8 =
// 0.04059476, apex height 1.917695 / 2 = 0.9588475. The target stays; a
// group whose slot formed no wedge measures 0.
TEST_F(DocumentLifecycle, ComputationWritesTheScaledMeasuresBack)
{
    const auto document = Open(ExampleModel(kSquareExample));
    const int roof = RoofSlot(*document, 6.0);
    ASSERT_GE(roof, 0);
    int unformed = -1;
    for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount && unformed < 0; ++slot)
        if (!document->GetWedges()->GetWedgeResult(slot).formed)
            unformed = slot;
    ASSERT_GE(unformed, 0);

    CScaleEntry& limit = *document->GetScaleWedgeSettings().GetInfo(roof)->EditScaleEntry(kScaleWedgeVolume);
    limit.SetEnabled(true);
    limit.SetScaledValue(12.25502 / 8);
    document->Compute();

    const CWedgeScaleInfo& info = *document->GetScaleWedgeSettings().GetInfo(roof);
    EXPECT_NEAR(info.GetScaleEntry(kScaleWedgeVolume).GetMaximum(), 1.531878, 1e-5);
    EXPECT_NEAR(info.GetScaleEntry(kScaleWedgeWeight).GetMaximum(), 0.04059476, 1e-7);
    EXPECT_NEAR(info.GetScaleEntry(kScaleApexHeight).GetMaximum(), 0.9588475, 1e-5);
    EXPECT_TRUE(info.GetScaleEntry(kScaleWedgeVolume).IsEnabled());
    EXPECT_DOUBLE_EQ(info.GetScaleEntry(kScaleWedgeVolume).GetScaledValue(), 12.25502 / 8);
    EXPECT_EQ(document->GetScaleWedgeSettings().GetInfo(unformed)->GetScaleEntry(kScaleWedgeVolume).GetMaximum(), 0.0);
}

// Two commits undone step by step: the flag clears on the state that was
// saved (opened) and undo is then disabled; redo leaves it again.
TEST_F(DocumentLifecycle, CommitsUndoAndRedoTrackTheModifiedFlag)
{
    const auto document = Open(ExampleModel(kSquareExample));
    const CModelContent opened = document->GetContent();

    document->GetContent().joint_sets.GetJointSet(0)->SetDip(60.0);
    document->RecordUndoableAction("Joint Orientations");
    const CModelContent first = document->GetContent();
    document->GetContent().project_settings.SetTrend(75.0);
    document->RecordUndoableAction("Project Settings");
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->GetUndoManager().GetUndoMenuText(), "&Undo Project Settings \tCtrl+Z");

    document->OnEditUndo();
    EXPECT_TRUE(IsEqual(document->GetContent(), first));
    EXPECT_TRUE(document->IsModified());
    document->OnEditUndo();
    EXPECT_TRUE(IsEqual(document->GetContent(), opened));
    EXPECT_FALSE(document->IsModified());
    EXPECT_FALSE(document->GetUndoManager().CanUndo());

    document->OnEditRedo();
    EXPECT_TRUE(IsEqual(document->GetContent(), first));
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->GetUndoManager().GetRedoMenuText(), "&Redo Project Settings \tCtrl+Y");
}

TEST_F(DocumentLifecycle, SavedModelReopensEqual)
{
    const auto document = Open(ExampleModel(kHorseshoeExample));
    document->GetContent().joint_sets.GetJointSet(2)->SetDipDirection(15.5);
    document->RecordUndoableAction("Joint Orientations");
    const fs::path saved = folder / "saved.tkx";
    ASSERT_TRUE(document->OnSaveDocument(saved));
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetPathName(), saved);

    const auto reopened = Open(saved);
    ExpectSameModel(*document, *reopened);
    for (int slot = 0; slot < CWedgeAnalysis::kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const CWedgeResult before = document->GetWedges()->GetWedgeResult(slot);
        const CWedgeResult after = reopened->GetWedges()->GetWedgeResult(slot);
        EXPECT_EQ(after.formed, before.formed);
        EXPECT_EQ(after.volume, before.volume);
    }
}

// A run that ends without closing its documents leaves their recovery
// entries; the next start lists them and opens the last committed state.
TEST_F(DocumentLifecycle, CrashedDocumentIsRecoveredAsLastCommitted)
{
    const auto crashed = Open(ExampleModel(kHorseshoeExample));
    crashed->GetContent().project_settings.SetTrend(140.0);
    crashed->RecordUndoableAction("Project Settings");
    crashed->GetContent().joint_sets.GetJointSet(1)->SetDip(72.0);
    crashed->RecordUndoableAction("Joint Orientations");
    EXPECT_TRUE(ReadRecoveryFiles().empty()) << "the program still runs";

    EndRunAsIfKilled();
    const std::vector<CRecoveryFile> files = ReadRecoveryFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].title, kHorseshoeExample);

    CTeskraDoc recovered(host);
    ASSERT_TRUE(recovered.OnOpenDocument(WithExtension(files[0].path, "tkx"), true));
    recovered.MarkAsRecovered(files[0].title);
    EXPECT_EQ(recovered.GetTitle(), "tunnel_horseshoe_rock_bolts (Recovered)");
    EXPECT_TRUE(recovered.GetPathName().empty());
    EXPECT_TRUE(recovered.IsModified());
    ExpectSameModel(*crashed, recovered);
}

TEST_F(DocumentLifecycle, RecoveredTitles)
{
    struct Row {
        const char* name;
        const char* title;
    };
    const Row rows[] = {
        {"Tunnel.tkx", "Tunnel (Recovered)"},
        {"Tunnel.TKX", "Tunnel (Recovered)"},
        {"Tunnel (Recovered)", "Tunnel (Recovered)"},
        {"tkx", "tkx (Recovered)"},
        {".tkx", " (Recovered)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CTeskraDoc document(host);
        document.MarkAsRecovered(row.name);
        EXPECT_EQ(document.GetTitle(), row.title);
        EXPECT_TRUE(document.IsModified());
    }
}

// A closed document leaves neither snapshots nor recovery entries.
TEST_F(DocumentLifecycle, ClosingCleansUpSnapshotsAndRecovery)
{
    {
        const auto document = Open(ExampleModel(kSquareExample));
        document->GetContent().project_settings.SetTrend(10.0);
        document->RecordUndoableAction("Project Settings");
        EXPECT_EQ(CountSnapshotFiles(), 2);
    }
    EXPECT_EQ(CountSnapshotFiles(), 0);
    EXPECT_TRUE(ReadRecoveryFiles().empty());
}

TEST_F(DocumentLifecycle, ClearUndosAfterSaveKeepsOnlyTheSavedSnapshot)
{
    ASSERT_TRUE(SetClearUndosAfterSave(true));
    const auto document = Open(ExampleModel(kSquareExample));
    document->GetContent().project_settings.SetTrend(10.0);
    document->RecordUndoableAction("Project Settings");
    ASSERT_TRUE(document->OnSaveDocument(folder / "saved.tkx"));
    EXPECT_FALSE(document->GetUndoManager().CanUndo());
    EXPECT_EQ(CountSnapshotFiles(), 1);
}

// A model path that names a named pipe held the program in open() until
// someone wrote into the pipe; a folder named as a model is no model either.
// Each is refused within moments, with a message naming the path, and the
// document stays untitled.
TEST_F(DocumentLifecycle, ANamedPipeOrAFolderOpenedAsAModelIsRefusedAtOnceByName)
{
    const teskra::platform::NamedPipe pipe(folder / "pipe.tkx");
    ASSERT_TRUE(pipe.made());
    fs::create_directory(folder / "folder.tkx");
    for (const fs::path& path : {pipe.path(), folder / "folder.tkx"}) {
        SCOPED_TRACE(path.string());
        host.prompts = {};
        CTeskraDoc document(host);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(document.OnOpenDocument(path));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_TRUE(document.GetPathName().empty());
        const std::vector<std::string> messages = host.prompts.MessageTexts();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(path.string()), std::string::npos) << messages[0];
    }
}

// Every open read the whole file to stamp it before the reader refused it
// by its size: a file of 300 MiB took seconds and as much memory, and one of
// 2 GiB ended the program under a memory limit. A file larger than a model
// or a DOS input file may be is refused by its size with a message that
// gives it, before a byte of it is read, whatever it begins with.
TEST_F(DocumentLifecycle, AFileLargerThanAnInputFileMayBeIsRefusedByItsSizeUnread)
{
    if (!teskra::platform::AccessTimesShowReads(folder))
        GTEST_SKIP() << "the file system keeps no access times";
    struct SRow
    {
        const char* name;
        std::string start;
        std::uintmax_t size;
        std::string size_text;
    };
    const SRow rows[] = {
        {"a model of 2 GiB", "teskra model:\r\n  version: 3.009\r\n", 2ull << 30, "2147483648 bytes (2048.0 MiB)"},
        {"a DOS input file of 2 GiB", "* Job Description\r\nTunnel\r\n4\r\n", 2ull << 30,
         "2147483648 bytes (2048.0 MiB)"},
        {"a model one byte past the cap", "teskra model:\r\n  version: 3.009\r\n", (64ull << 20) + 1,
         "67108865 bytes (64.0 MiB)"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path file = folder / "large.tkx";
        WriteText(file, row.start);
        fs::resize_file(file, row.size);
        ASSERT_TRUE(teskra::platform::SetAccessTimeBack(file));
        host.prompts = {};
        CTeskraDoc document(host);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(document.OnOpenDocument(file));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_FALSE(teskra::platform::ReadSinceSetBack(file)) << "the file was read";
        EXPECT_EQ(host.prompts.MessageTexts(),
                  std::vector<std::string>{"The file " + file.string() +
                                           " is too large to be a Teskra model or DOS input file: it is " +
                                           row.size_text +
                                           ", and such a file holds at most 67108864 bytes (64.0 MiB)."});
        EXPECT_TRUE(document.GetPathName().empty());
        fs::remove(file);
    }
}

// DOS editors and COPY end a text file with the DOS end-of-file byte
// (Ctrl+Z, 0x1A), which a text-mode read takes as the end of the text. Such
// a file was refused as "not a Teskra model or DOS input file". It opens as
// the same file without it, with LF or CR LF line ends, whatever follows
// the byte and when it stands right after the last number.
TEST_F(DocumentLifecycle, ADosInputFileEndedByCtrlZOpensAsTheFileWithoutIt)
{
    const fs::path seeds = fs::path(TESKRA_SOURCE_DIR) / "fuzz" / "seeds" / "dos_file";
    for (const char* seed : {"square_metric.dat", "rectangle_imperial_crlf.dat"}) {
        const std::string text = FileText(seeds / seed);
        const std::string last_line_end = text.ends_with("\r\n") ? "\r\n" : "\n";
        const std::string unended = text.substr(0, text.size() - last_line_end.size());
        WriteText(folder / "plain.dat", text);
        host.prompts = {};
        const auto plain = Open(folder / "plain.dat");
        ASSERT_EQ(host.prompts.MessageTexts(), std::vector<std::string>{});
        struct SRow
        {
            const char* name;
            std::string text;
        };
        const SRow rows[] = {
            {"Ctrl+Z at the end", text + "\x1A"},
            {"Ctrl+Z right after the last number", unended + "\x1A"},
            {"bytes after Ctrl+Z", text + "\x1A" + "\x7F" "ELF\x01\x1B[2J\n2 lines\n"},
        };
        for (const SRow& row : rows) {
            SCOPED_TRACE(std::string(seed) + ": " + row.name);
            WriteText(folder / "ended.dat", row.text);
            host.prompts = {};
            const auto ended = Open(folder / "ended.dat");
            EXPECT_EQ(host.prompts.MessageTexts(), std::vector<std::string>{});
            ExpectSameModel(*ended, *plain);
        }
    }
}

// A save killed between its temporary file and the rename left
// "<model>.tmp-teskra-<pid>-<n>-<ticks>" beside the model for good. Opening
// the model removes those of writers that are gone (older than an hour), and
// so does saving it; a writer still at work keeps its file. Any three runs of
// digits once passed for such a leftover: a user's dated copies beside the
// model went when it was opened. They, and names of the earlier form, stay.
TEST_F(DocumentLifecycle, OpeningOrSavingAModelRemovesLeftoversOfInterruptedSavesAndNothingElse)
{
    const fs::path model = folder / "site.tkx";
    fs::copy_file(ExampleModel(kSquareExample), model);
    const auto beside = [&](const std::string& name) {
        const fs::path file = folder / name;
        std::ofstream(file) << "teskra model:\n";
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(3));
        return file;
    };
    const auto leftover = [&](pid_t writer, int counter) {
        return beside("site.tkx.tmp-teskra-" + std::to_string(writer) + "-" + std::to_string(counter) + "-4711");
    };
    const std::vector<fs::path> users = {
        beside("site.tkx.tmp-2024-01-15"),
        beside("site.tkx.tmp-2024-1-15"),
        beside("site.tkx.tmp-" + std::to_string(teskra::platform::DeadProcessId()) + "-0-4711"),
    };
    const fs::path gone = leftover(teskra::platform::DeadProcessId(), 0);
    const fs::path working = leftover(getpid(), 0);
    const auto document = Open(model);
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_TRUE(fs::exists(working));

    const fs::path later = leftover(teskra::platform::DeadProcessId(), 1);
    document->GetContent().project_settings.SetTrend(140.0);
    document->RecordUndoableAction("Project Settings");
    ASSERT_TRUE(document->OnSaveDocument(model));
    EXPECT_FALSE(fs::exists(later));
    EXPECT_TRUE(fs::exists(working));
    for (const fs::path& file : users)
        EXPECT_TRUE(fs::exists(file)) << file.filename();
}

} // namespace
