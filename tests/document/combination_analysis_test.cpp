#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "document/combination_analysis.h"
#include "document/scene/wedges_entity.h"
#include "model/bolt_patterns_entity.h"
#include "tests/document/document_fixture.h"

namespace fs = std::filesystem;

namespace {

// A host that keeps every progress text, to check what the window showed.
class ProgressRecordingHost : public CHeadlessDocumentHost
{
public:
    void SetProgressText(const std::string& text) override
    {
        texts.push_back(text);
        CHeadlessDocumentHost::SetProgressText(text);
    }
    std::vector<std::string> texts;
};

bool SameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

void ExpectSameWedge(const CWedgeSummary& a, const CWedgeSummary& b)
{
    EXPECT_EQ(a.formed, b.formed);
    EXPECT_PRED2(SameNumber, a.volume, b.volume);
    EXPECT_PRED2(SameNumber, a.weight, b.weight);
    EXPECT_PRED2(SameNumber, a.support_pressure, b.support_pressure);
    EXPECT_PRED2(SameNumber, a.excavation_face_area, b.excavation_face_area);
    EXPECT_PRED2(SameNumber, a.factor_of_safety, b.factor_of_safety);
    EXPECT_EQ(a.failure_mode, b.failure_mode);
}

void ExpectSameRecord(const CCombinationResult& a, const CCombinationResult& b)
{
    EXPECT_EQ(a.combination_index, b.combination_index);
    EXPECT_EQ(a.joint_a, b.joint_a);
    EXPECT_EQ(a.joint_b, b.joint_b);
    EXPECT_EQ(a.joint_c, b.joint_c);
    EXPECT_EQ(a.design_factor_of_safety, b.design_factor_of_safety);
    for (int slot = 0; slot < kCombinationWedgeSlots; ++slot) {
        SCOPED_TRACE(slot);
        ExpectSameWedge(a.wedges[slot], b.wedges[slot]);
    }
}

CJointSet MakeJointSet(double dip, double dip_direction)
{
    CJointSet set;
    set.SetDip(dip);
    set.SetDipDirection(dip_direction);
    set.SetJointPropertyName("Joint Properties 1");
    return set;
}

struct Selection {
    int a, b, c;
};

Selection SelectionOf(const CTeskraDoc& document)
{
    const CJointSetList& sets = document.GetContent().joint_sets;
    return {sets.GetJointA(), sets.GetJointB(), sets.GetJointC()};
}

void ExpectSelection(const CTeskraDoc& document, Selection expected)
{
    const Selection now = SelectionOf(document);
    EXPECT_EQ(now.a, expected.a);
    EXPECT_EQ(now.b, expected.b);
    EXPECT_EQ(now.c, expected.c);
}

// The square tunnel of the engine's tests, as a model file: a 10 m square
// opening centred on the section origin, horizontal axis trending north, rock
// unit weight 2.6, design factor of safety 1.5, the ends computed; one joint
// property. The joint sets are added by each test.
class CombinationAnalysis : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        std::string text = FileText(ExampleModel("tunnel_square_three_joints.tkx"));
        Replace(text, "  numvert: 4\r\n    -3, 0\r\n    3, 0\r\n    3, 6\r\n    -3, 6\r\n",
                "  numvert: 4\r\n    -5, -5\r\n    5, -5\r\n    5, 5\r\n    -5, 5\r\n");
        Replace(text, "gamma rock: 0.0265", "gamma rock: 2.6");
        Replace(text, "tunnel trend: 30", "tunnel trend: 0");
        WriteText(folder / "square.tkx", text);
    }
    static void Replace(std::string& text, const std::string& from, const std::string& to)
    {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }

    // The square model with these joint sets (A, B, C the first three),
    // saved and opened again so every document made from it has computed
    // the same model once and starts from the same state.
    std::unique_ptr<CTeskraDoc> OpenWithJointSets(const std::vector<CJointSet>& list,
                                                  IDocumentHost* other_host = nullptr)
    {
        const fs::path path = folder / ("joints" + std::to_string(list.size()) + ".tkx");
        if (!fs::exists(path)) {
            CTeskraDoc writer(host);
            EXPECT_TRUE(writer.OnOpenDocument(folder / "square.tkx"));
            CJointSetList& sets = writer.GetContent().joint_sets;
            sets.SetSize(0);
            for (const CJointSet& set : list)
                sets.Add(set);
            EXPECT_TRUE(writer.OnSaveDocument(path));
        }
        auto document = std::make_unique<CTeskraDoc>(other_host ? *other_host : host);
        EXPECT_TRUE(document->OnOpenDocument(path));
        return document;
    }

    // Joint sets 0, 2 and 3 dip 60 toward 0, 120 and 240: the three joints of
    // the engine's square-tunnel pyramids. Set 1 dips 30 toward 90.
    static std::vector<CJointSet> FourSets()
    {
        return {MakeJointSet(60, 0), MakeJointSet(30, 90), MakeJointSet(60, 120), MakeJointSet(60, 240)};
    }
    static std::vector<CJointSet> SixSets()
    {
        std::vector<CJointSet> sets = FourSets();
        sets.push_back(MakeJointSet(75, 315));
        sets.push_back(MakeJointSet(20, 200));
        return sets;
    }
};

// Combination 2 of four sets is (0, 2, 3) in the order (0,1,2), (0,1,3),
// (0,2,3), (1,2,3). Those three joints dip delta = 60 toward 0, 120 and 240
// over the horizontal north-trending 10 m square, which cuts a regular
// triangular pyramid from the roof and the same one turned over from the
// floor. The footprint is the equilateral triangle of side W = 10 (the widest
// that still fits the width), inradius r = W / (2 sqrt 3) = 2.886751, apex
// height h = r tan 60 = 5:
//   face area A = sqrt(3) / 4 W^2 = 43.30127
//   volume V = A h / 3 = W^3 tan(60) / 24 = 1000 sqrt(3) / 24 = 72.16878
//   weight 2.6 V = 187.6388
TEST_F(CombinationAnalysis, HandCheckedPyramidsLandInTheirCombinationsRecord)
{
    const auto document = OpenWithJointSets(FourSets());
    CCombinationResults results;
    ASSERT_TRUE(document->ComputeAllCombinations(results));
    ASSERT_EQ(results.GetResults().size(), 4u);

    const CCombinationResult& record = results.GetResults()[2];
    EXPECT_EQ(record.combination_index, 2);
    EXPECT_EQ(record.joint_a, 0);
    EXPECT_EQ(record.joint_b, 2);
    EXPECT_EQ(record.joint_c, 3);
    EXPECT_EQ(record.design_factor_of_safety, 1.5);
    int pyramids = 0;
    for (int slot = 0; slot < 8; ++slot) {
        const CWedgeSummary& wedge = record.wedges[slot];
        if (!wedge.formed)
            continue;
        SCOPED_TRACE(slot);
        ++pyramids;
        EXPECT_NEAR(wedge.volume, 72.16878, 1e-6 * 72.16878);
        EXPECT_NEAR(wedge.weight, 187.6388, 1e-6 * 187.6388);
        EXPECT_NEAR(wedge.excavation_face_area, 43.30127, 1e-6 * 43.30127);
    }
    EXPECT_EQ(pyramids, 2) << "the roof and the floor pyramid";
    // The other combinations hold set 1, which cuts no such pyramid.
    for (int k : {0, 1, 3}) {
        bool same_pyramid = false;
        for (const CWedgeSummary& wedge : results.GetResults()[k].wedges)
            same_pyramid = same_pyramid || (wedge.formed && std::fabs(wedge.volume - 72.16878) < 1e-3);
        EXPECT_FALSE(same_pyramid) << "combination " << k;
    }
}

// Each record equals what the document's own analysis gives with that
// combination selected as joints A, B and C, wedge for wedge.
TEST_F(CombinationAnalysis, EveryRecordMatchesTheDocumentsAnalysisOfItsJoints)
{
    const auto document = OpenWithJointSets(FourSets());
    CCombinationResults results;
    ASSERT_TRUE(document->ComputeAllCombinations(results));
    ASSERT_EQ(results.GetResults().size(), 4u);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const auto single = OpenWithJointSets(FourSets());
        ASSERT_TRUE(single->GetContent().joint_sets.SelectCombination(k));
        single->Compute();
        CCombinationResult expected;
        expected.combination_index = k;
        expected.joint_a = single->GetContent().joint_sets.GetJointA();
        expected.joint_b = single->GetContent().joint_sets.GetJointB();
        expected.joint_c = single->GetContent().joint_sets.GetJointC();
        expected.design_factor_of_safety = 1.5;
        for (int slot = 0; slot < kCombinationWedgeSlots; ++slot)
            expected.wedges[slot].Assign(single->GetWedges()->GetWedgeResult(slot));
        ExpectSameRecord(results.GetResults()[k], expected);
    }
}

// Six sets give C(6, 3) = 20 records, numbered in order with the joints of
// their number; all cores give what one thread gives, value for value; the
// document's own selection stays as it was.
TEST_F(CombinationAnalysis, SixSetsGiveTwentyRecordsAlikeOnOneThreadAndOnAll)
{
    const auto document = OpenWithJointSets(SixSets());
    document->GetContent().joint_sets.SetJointA(4);
    document->GetContent().joint_sets.SetJointB(1);
    document->GetContent().joint_sets.SetJointC(5);

    CCombinationResults parallel;
    document->SetCombinationThreadCount(4);
    ASSERT_TRUE(document->ComputeAllCombinations(parallel));
    ExpectSelection(*document, {4, 1, 5});
    CCombinationResults serial;
    document->SetCombinationThreadCount(1);
    ASSERT_TRUE(document->ComputeAllCombinations(serial));
    ExpectSelection(*document, {4, 1, 5});

    ASSERT_EQ(parallel.GetResults().size(), 20u);
    ASSERT_EQ(serial.GetResults().size(), 20u);
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE(k);
        const CCombinationResult& record = parallel.GetResults()[k];
        int a = -1, b = -1, c = -1;
        ASSERT_TRUE(CJointSetList::CombinationJoints(k, a, b, c, 6));
        EXPECT_EQ(record.combination_index, k);
        EXPECT_EQ(record.joint_a, a);
        EXPECT_EQ(record.joint_b, b);
        EXPECT_EQ(record.joint_c, c);
        ExpectSameRecord(record, serial.GetResults()[k]);
    }
}

// Sorted by the largest required support pressure and copied: the header of
// the two quantities, then the rows in the sorted order with their joints
// counted from 1.
TEST_F(CombinationAnalysis, ComputedRecordsSortAndCopyAsTabSeparatedText)
{
    const auto document = OpenWithJointSets(SixSets());
    CCombinationSettings& settings = document->GetContent().combination;
    ASSERT_TRUE(document->ComputeAllCombinations(settings));
    settings.SetQuantityOne(kQuantityCodeWedgeVolume);
    settings.SetQuantityTwo(kQuantityCodeSupportPressure);
    settings.SetWedgeSelection(kWedgeSelectionPerimeter);
    settings.ComputeSummaries();
    settings.SetSortFlags(false, false);
    settings.Sort();

    const std::vector<CCombinationResult>& records = settings.GetResults();
    ASSERT_EQ(records.size(), 20u);
    for (size_t i = 1; i < records.size(); ++i)
        EXPECT_FALSE(records[i].SortsBefore(records[i - 1])) << i;
    // Combination (0, 2, 3) keeps its hand-checked pyramid volume (see above)
    // as its largest perimeter wedge wherever the sort put it.
    const int pyramid_combination = CJointSetList::CombinationIndex(0, 2, 3, 6);
    const auto pyramids = std::find_if(records.begin(), records.end(), [&](const CCombinationResult& r) {
        return r.combination_index == pyramid_combination;
    });
    ASSERT_NE(pyramids, records.end());
    EXPECT_NEAR(pyramids->value_1, 72.16878, 1e-6 * 72.16878);

    const std::string text = settings.GetExportText(document->GetDisplayOptions().m_decimal_places,
                                                    document->GetContent().project_settings.GetUnitSystem());
    const std::string header = "Combination\tJoint_A\tJoint_B\tJoint_C\tWedge_Volume\tUnits\t"
                               "Required_Support_Pressure\tUnits";
    ASSERT_EQ(text.substr(0, header.size()), header);
    const CCombinationResult& first = records.front();
    const std::string first_row = "\r\n1\t" + std::to_string(first.joint_a + 1) + "\t" +
                                  std::to_string(first.joint_b + 1) + "\t" + std::to_string(first.joint_c + 1) + "\t";
    EXPECT_EQ(text.substr(header.size(), first_row.size()), first_row) << "the largest wedge's row first";
    size_t rows = 0;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++rows;
    EXPECT_EQ(rows, 20u);
}

// Cancelled at the third step through the host's progress: no record is
// left (not even those finished), and the selection is untouched.
TEST_F(CombinationAnalysis, CancelLeavesNoRecordsAndTheSelection)
{
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        CHeadlessDocumentHost cancelling;
        cancelling.cancel_at_step = 3;
        const auto document = OpenWithJointSets(SixSets(), &cancelling);
        document->SetCombinationThreadCount(threads);
        document->GetContent().joint_sets.SetJointA(2);
        document->GetContent().joint_sets.SetJointB(0);
        document->GetContent().joint_sets.SetJointC(5);
        CCombinationResults results;
        results.GetResults().resize(7);
        EXPECT_FALSE(document->ComputeAllCombinations(results));
        EXPECT_TRUE(results.GetResults().empty());
        ExpectSelection(*document, {2, 0, 5});
        EXPECT_EQ(cancelling.progress_ends, 1) << "the progress window closes";
    }
}

// More combinations than anyone could wait for are refused with a message
// before anything runs; the records and the selection are left empty and
// untouched. 86 sets give 86 * 85 * 84 / 6 = 102340 combinations.
TEST_F(CombinationAnalysis, TooManyCombinationsAreRefused)
{
    const auto document = OpenWithJointSets(FourSets());
    CJointSetList& sets = document->GetContent().joint_sets;
    for (int i = 4; i < 86; ++i)
        sets.Add(MakeJointSet(40, i));
    sets.SetJointA(85);
    sets.SetJointB(3);
    sets.SetJointC(40);
    ASSERT_EQ(CJointSetList::CountCombinations(86), 102340);
    CCombinationResults results;
    results.GetResults().resize(3);
    EXPECT_FALSE(document->ComputeAllCombinations(results));
    EXPECT_TRUE(results.GetResults().empty());
    ExpectSelection(*document, {85, 3, 40});
    ASSERT_EQ(host.prompts.MessageTexts().size(), 1u);
    EXPECT_EQ(host.prompts.MessageTexts()[0], CTeskraDoc::kMessageTooManyCombinations);
    EXPECT_EQ(host.progress_steps, 0) << "no progress window was opened";
}

// One thread shows every step of a small run, in order, under the caption.
TEST_F(CombinationAnalysis, ProgressWindowCountsTheCombinations)
{
    ProgressRecordingHost recording;
    const auto document = OpenWithJointSets(FourSets(), &recording);
    document->SetCombinationThreadCount(1);
    CCombinationResults results;
    ASSERT_TRUE(document->ComputeAllCombinations(results));
    EXPECT_EQ(recording.progress_caption, "Computing Combinations");
    EXPECT_EQ(recording.progress_steps, 4);
    const std::vector<std::string> expected = {"Computing Combination 1 of 4", "Computing Combination 2 of 4",
                                               "Computing Combination 3 of 4", "Computing Combination 4 of 4"};
    EXPECT_EQ(recording.texts, expected);
    EXPECT_EQ(recording.progress_last_step, 4);
}

// Which steps show their number: all up to 100 combinations, every tenth up
// to 1000, every hundredth beyond, and always the first and the last.
TEST(CombinationProgress, StepsShownByTheSizeOfTheRun)
{
    struct Case {
        int count;
        std::vector<int> shown;
    };
    const std::vector<Case> cases = {
        {4, {1, 2, 3, 4}},
        {150, {1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}},
        {165, {1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 165}},
        {2000, {1, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700,
                1800, 1900, 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::vector<int> shown;
        for (int i = 1; i <= c.count; ++i)
            if (IsCombinationProgressStep(i, c.count))
                shown.push_back(i);
        EXPECT_EQ(shown, c.shown);
    }
}

// What the analyses of a run had to tell, one text per group of messages
// that concern the same combinations. Six sets number their 20 combinations
// (0,1,2), (0,1,3), (0,1,4), (0,1,5), (0,2,3), (0,2,4), ..., so 0 is
// "Joints 1, 2, 3", 3 "Joints 1, 2, 6", 4 "Joints 1, 3, 4", 5 "Joints 1, 3,
// 5", 10 "Joints 2, 3, 4" and 19 "Joints 4, 5, 6".
TEST(CombinationMessages, EachMessageOnceWithTheCombinationsItConcerns)
{
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> told;  // by combination
        std::vector<std::string> shown;
    };
    const std::vector<std::string> none;
    const std::vector<std::string> a{"A"};
    const std::vector<std::string> b{"B"};
    const std::vector<std::string> ab{"A", "B"};
    auto run = [&](std::initializer_list<std::pair<int, std::vector<std::string>>> said) {
        std::vector<std::vector<std::string>> told(20, none);
        for (const auto& [k, messages] : said)
            told[static_cast<size_t>(k)] = messages;
        return told;
    };
    const std::vector<Case> cases = {
        {"nothing told", run({}), {}},
        {"one combination", run({{19, a}}), {"A\nIn Joints 4, 5, 6."}},
        {"two messages, two groups", run({{0, b}, {10, ab}}),
         {"B\nIn Joints 1, 2, 3; Joints 2, 3, 4.", "A\nIn Joints 2, 3, 4."}},
        {"same combinations, one group", run({{3, ab}, {10, ab}}), {"A\nB\nIn Joints 1, 2, 6; Joints 2, 3, 4."}},
        {"five named", run({{0, a}, {3, a}, {4, a}, {5, a}, {19, a}}),
         {"A\nIn Joints 1, 2, 3; Joints 1, 2, 6; Joints 1, 3, 4; Joints 1, 3, 5; Joints 4, 5, 6."}},
        {"six counted", run({{0, a}, {3, a}, {4, a}, {5, a}, {10, a}, {19, a}}),
         {"A\nIn 6 of 20 combinations, among them Joints 1, 2, 3; Joints 1, 2, 6; Joints 1, 3, 4; Joints 1, 3, 5; "
          "Joints 2, 3, 4."}},
        {"every one", std::vector<std::vector<std::string>>(20, b), {"B\nIn all 20 combinations."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCombinationMessages messages;
        for (size_t k = 0; k < c.told.size(); ++k)
            messages.Add(static_cast<int>(k), c.told[k]);
        EXPECT_EQ(messages.IsEmpty(), c.shown.empty());
        EXPECT_EQ(messages.Describe(6), c.shown);
    }
}

// Five joint sets over the square: the pyramid joints 1-3 (dipping 60
// toward 0, 120 and 240) and joints 4 and 5 dipping 70 toward 88 and 272,
// which strike 2 degrees either side of the tunnel axis. The traces of 4 and
// 5 on the 10 m wide roof converge at 4 degrees and meet only some
// 5 / tan 2 = 143 m along it, so every combination holding both cuts wedges
// some 250 m and more long; any other combination stays under 90 m (the
// pyramids' 4 r = 20 / sqrt 3 = 11.5 m).
// A roof pattern of 20 bolts a ring (x = 4.75, 4.25, ..., -4.75) with rings
// every 0.25 m holds 20 * 4 = 80 bolts a metre: over the 10000-bolt limit
// beyond 125 m, so it is left out of the three combinations (1, 4, 5),
// (2, 4, 5) and (3, 4, 5) alone.
class CombinationMessagesOfTheRun : public CombinationAnalysis
{
protected:
    static constexpr const char* kLeftOut =
        "Perimeter Bolt Pattern 1 was not analysed: over the length of the wedges it would hold more than 10000 "
        "bolts. Make sure that the in plane and out of plane spacings are large enough.";

    static std::vector<CJointSet> FiveSets()
    {
        return {MakeJointSet(60, 0), MakeJointSet(60, 120), MakeJointSet(60, 240), MakeJointSet(70, 88),
                MakeJointSet(70, 272)};
    }
    static void AddRoofPattern(CTeskraDoc& document)
    {
        CBoltPattern pattern;
        pattern.SetStartPoint({4.75, 5});
        pattern.SetEndPoint({-5, 5});
        pattern.SetInPlaneSpacing(0.5);
        pattern.SetOutOfPlaneSpacing(0.25);
        pattern.SetOutOfPlaneOffset(0.125);
        pattern.SetBoltLength(3.0);
        pattern.SetBoltPropertyIndex(0);
        ASSERT_EQ(document.GetBoltPatterns()->AddPattern(pattern), 0);
        document.RecordUndoableAction("Add bolt pattern");
    }
    // A Poisson's ratio of 0.5 is refused by the stress solution whatever
    // the joints.
    static void RefuseTheStressSolution(CTeskraDoc& document)
    {
        CFieldStressSettings& stress = document.GetContent().field_stress;
        stress.SetStressType(kStressTypeConstant);
        stress.SetSigma1(10.0);
        stress.SetSigma1Trend(0.0);
        stress.SetSigma1Plunge(90.0);
        stress.SetSigma2(10.0);
        stress.SetSigma3(10.0);
        stress.SetSigma3Trend(90.0);
        stress.SetSigma3Plunge(0.0);
        stress.SetNumElements(40);
        stress.SetPoissonRatio(0.5);
    }
    // The messages shown since `before` messages had been.
    std::vector<std::string> ShownSince(size_t before, const CHeadlessDocumentHost& shown) const
    {
        const std::vector<std::string> all = shown.prompts.MessageTexts();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end()};
    }
};

// The document's own analysis of each combination, selected as joints A, B
// and C, tells of the pattern left out for the same three combinations the
// run names, on one thread and on four, in one message box.
TEST_F(CombinationMessagesOfTheRun, PatternLeftOutIsToldOnceNamingItsCombinations)
{
    std::vector<int64_t> left_out;
    for (int64_t k = 0; k < 10; ++k) {
        const auto single = OpenWithJointSets(FiveSets());
        AddRoofPattern(*single);
        ASSERT_TRUE(single->GetContent().joint_sets.SelectCombination(k));
        const size_t before = host.prompts.MessageTexts().size();
        single->Compute();
        const std::vector<std::string> shown = ShownSince(before, host);
        if (shown == std::vector<std::string>{kLeftOut})
            left_out.push_back(k);
        else
            EXPECT_TRUE(shown.empty()) << k;
    }
    EXPECT_EQ(left_out, (std::vector<int64_t>{CJointSetList::CombinationIndex(0, 3, 4, 5),
                                              CJointSetList::CombinationIndex(1, 3, 4, 5),
                                              CJointSetList::CombinationIndex(2, 3, 4, 5)}));

    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        const auto document = OpenWithJointSets(FiveSets());
        AddRoofPattern(*document);
        document->SetCombinationThreadCount(threads);
        const size_t before = host.prompts.MessageTexts().size();
        CCombinationResults results;
        ASSERT_TRUE(document->ComputeAllCombinations(results));
        EXPECT_EQ(results.GetResults().size(), 10u);
        EXPECT_EQ(ShownSince(before, host),
                  std::vector<std::string>{std::string(kLeftOut) +
                                           "\nIn Joints 1, 4, 5; Joints 2, 4, 5; Joints 3, 4, 5."});
    }
}

// A stress solution refused in every combination is told once for the
// whole run, beside the pattern left out in three of them.
TEST_F(CombinationMessagesOfTheRun, StressFailureInEveryCombinationIsToldOnce)
{
    const auto document = OpenWithJointSets(FiveSets());
    AddRoofPattern(*document);
    RefuseTheStressSolution(*document);
    document->SetCombinationThreadCount(4);
    const size_t before = host.prompts.MessageTexts().size();
    CCombinationResults results;
    ASSERT_TRUE(document->ComputeAllCombinations(results));
    const std::vector<std::string> expected = {
        "Poisson's ratio must lie between 0 and 0.5 (both excluded) - can not compute stresses\n"
        "In all 10 combinations.",
        std::string(kLeftOut) + "\nIn Joints 1, 4, 5; Joints 2, 4, 5; Joints 3, 4, 5."};
    const std::vector<std::string> shown = ShownSince(before, host);
    ASSERT_EQ(shown.size(), 1u) << "one message box";
    EXPECT_EQ(shown[0], expected[0] + "\n" + expected[1]);
}

// Without a pattern or a stress solution nothing fails and nothing is said.
TEST_F(CombinationMessagesOfTheRun, NothingIsToldWhenEveryAnalysisSucceeds)
{
    const auto document = OpenWithJointSets(FiveSets());
    const size_t before = host.prompts.MessageTexts().size();
    CCombinationResults results;
    ASSERT_TRUE(document->ComputeAllCombinations(results));
    EXPECT_EQ(results.GetResults().size(), 10u);
    EXPECT_TRUE(ShownSince(before, host).empty());
}

// The model's own analysis with a stress solution the engine refuses says
// so in one message: the engine's reason, without a second line.
TEST_F(CombinationMessagesOfTheRun, ARefusedStressSolutionIsToldInOneMessage)
{
    const auto document = OpenWithJointSets(FiveSets());
    RefuseTheStressSolution(*document);
    const size_t before = host.prompts.MessageTexts().size();
    document->Compute();
    EXPECT_EQ(ShownSince(before, host),
              std::vector<std::string>{
                  "Poisson's ratio must lie between 0 and 0.5 (both excluded) - can not compute stresses"});
}

// A run the user cancelled has no results to warn about.
TEST_F(CombinationMessagesOfTheRun, CancelledRunTellsNothing)
{
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        CHeadlessDocumentHost cancelling;
        const auto document = OpenWithJointSets(FiveSets(), &cancelling);
        AddRoofPattern(*document);
        RefuseTheStressSolution(*document);
        document->SetCombinationThreadCount(threads);
        cancelling.cancel_at_step = 9;
        const size_t before = cancelling.prompts.MessageTexts().size();
        CCombinationResults results;
        EXPECT_FALSE(document->ComputeAllCombinations(results));
        EXPECT_TRUE(ShownSince(before, cancelling).empty());
    }
}

// Offered with at least four joint sets (more than one combination).
TEST_F(CombinationAnalysis, AnalyzerIsOfferedFromFourJointSets)
{
    const auto four = OpenWithJointSets(FourSets());
    EXPECT_TRUE(four->CanAnalyseCombinations());
    four->GetContent().joint_sets.SetSize(3);
    EXPECT_FALSE(four->CanAnalyseCombinations()) << "three sets make one combination";
}

// OK in the analyzer: its records and settings replace the document's, the
// chosen combination becomes A, B and C, and the change is one undo step.
TEST_F(CombinationAnalysis, AnalyzerResultIsAdoptedAsOneUndoStep)
{
    const auto document = OpenWithJointSets(SixSets());
    CCombinationSettings edited = document->GetContent().combination;
    ASSERT_TRUE(document->ComputeAllCombinations(edited));
    edited.SetQuantityOne(kQuantityCodeWedgeVolume);

    document->ApplyCombinationAnalyzer(edited, 13);
    int a = -1, b = -1, c = -1;
    ASSERT_TRUE(CJointSetList::CombinationJoints(13, a, b, c, 6));
    ExpectSelection(*document, {a, b, c});
    EXPECT_EQ(document->GetContent().combination.GetResults().size(), 20u);
    EXPECT_EQ(document->GetContent().combination.GetQuantityOne(), kQuantityCodeWedgeVolume);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->GetUndoManager().GetUndoMenuText(), "&Undo Combination Analyzer \tCtrl+Z");

    document->ApplyCombinationAnalyzer(edited, -1);
    ExpectSelection(*document, {a, b, c});

    // Undo reloads the model, which never holds the records.
    document->OnEditUndo();
    EXPECT_TRUE(document->GetContent().combination.GetResults().empty());
}

} // namespace
