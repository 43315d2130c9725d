#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "document/combination_analysis.h"
#include "document/orientation_scan.h"
#include "document/wedge_selection.h"
#include "tests/document/document_fixture.h"
#include "tests/document/stressed_example.h"
#include "tests/document/study_record_fields.h"

// The orientation scan and the joint-combination analysis of both examples
// with a field stress, against the records an earlier build stored in
// tests/document/fixtures (their README says how they were made). Work on
// the stress engine, the face sampler, the required-pressure search or the
// task runner must leave these records as they are: exactly, or within the
// case's relative tolerance where a change of the stress kernel's arithmetic
// is allowed to move the last bits.

namespace {

enum class EStudy { kScan, kCombinations };

struct StudyCase {
    const char* name; // the fixture file is fixtures/<name>.records
    const char* example;
    EStudy study;
    void (*apply_stress)(CFieldStressSettings&);
    // 0: every double as stored, bit for bit.
    double relative_tolerance;
};

void PrintTo(const StudyCase& row, std::ostream* out) { *out << row.name; }

// The scan keeps only the extremes over the wedges; with the larger of the
// stressed and unstressed factors of safety those come from unstressed
// wedges, and the scan's records would not see the stress pass at all.
void ConstantStressReportedAlone(CFieldStressSettings& stress)
{
    SetSquareExampleStress(stress);
    stress.SetReportStressedFS(true);
}

// A gravitational stress 60 m below the surface (about 1.6 MPa vertical in
// rock of 0.0265 MN/m3) with low, unequal horizontal ratios, the stressed
// factor of safety reported even where it is the lower one: the wedges of the
// bolted horseshoe then fall below the design factor of safety and the
// required-pressure search runs on stressed wedges. The roof pressure enters
// the solution as a boundary condition.
void GravitationalStress(CFieldStressSettings& stress)
{
    stress.SetStressType(kStressTypeGravitational);
    stress.SetGroundElevation(60.0);
    stress.SetMajorStressTrend(40.0);
    stress.SetMajorHorizontalRatio(0.3);
    stress.SetMinorHorizontalRatio(0.1);
    stress.SetReportStressedFS(true);
    stress.SetNumElements(40);
    stress.SetNumJointSamplePoints(64);
}

void NoStress(CFieldStressSettings& stress) { stress.SetStressType(kStressTypeNone); }

const StudyCase kCases[] = {
    {"stressed_square_scan", "tunnel_square_three_joints.tkx", EStudy::kScan, ConstantStressReportedAlone, 1e-12},
    {"stressed_square_combinations", "tunnel_square_three_joints.tkx", EStudy::kCombinations,
     SetSquareExampleStress, 1e-12},
    {"stressed_horseshoe_scan", "tunnel_horseshoe_rock_bolts.tkx", EStudy::kScan, GravitationalStress, 1e-12},
    {"stressed_horseshoe_combinations", "tunnel_horseshoe_rock_bolts.tkx", EStudy::kCombinations,
     GravitationalStress, 1e-12},
};

// Four trends (10, 120, 230, 340) by three plunges (0, 30, 60) and the
// model's own axis, every wedge selected.
COptimizationSettings ScanGrid()
{
    COptimizationSettings settings;
    settings.SetRangeType(kRangeOfTrendAndPlunge);
    settings.SetTrendMin(10);
    settings.SetTrendMax(340);
    settings.SetPlungeMin(0);
    settings.SetPlungeMax(60);
    EXPECT_TRUE(settings.SetNumTrend(4));
    EXPECT_TRUE(settings.SetNumPlunge(3));
    EXPECT_TRUE(settings.SetWedgeSelection(kWedgeSelectionAll));
    return settings;
}

SRecordFields RunScan(const std::string& name, const CAnalysisInput& model)
{
    COrientationScan scan(model, ScanGrid());
    EXPECT_TRUE(scan.Run(0, [](int) { return true; }));
    SRecordFields fields;
    for (int i = 0; i < scan.GetTrendCount(); ++i)
        for (int j = 0; j < scan.GetPlungeCount(); ++j)
            AppendScanRecord(fields, name + "/" + std::to_string(i) + "," + std::to_string(j), scan.GetSample(i, j));
    AppendScanRecord(fields, name + "/axis", scan.GetModelAxisRecord());
    return fields;
}

SRecordFields RunCombinations(const std::string& name, const CAnalysisInput& model, const CModelContent& content)
{
    const CCombinationAnalysis analysis(model, content.joint_sets, content.joint_properties);
    std::vector<CCombinationResult> records;
    EXPECT_TRUE(analysis.Run(0, [](int) { return true; }, records));
    EXPECT_EQ(records.size(), 10u);
    SRecordFields fields;
    for (size_t k = 0; k < records.size(); ++k)
        AppendCombinationRecord(fields, name + "/" + std::to_string(k), records[k]);
    return fields;
}

class StressedStudyRecords : public DocumentTest, public testing::WithParamInterface<StudyCase>
{
protected:
    SRecordFields Run(const StudyCase& row, void (*apply_stress)(CFieldStressSettings&))
    {
        CTeskraDoc document(host);
        EXPECT_TRUE(document.OnOpenDocument(ExampleModel(row.example)));
        apply_stress(document.GetContent().field_stress);
        if (row.study == EStudy::kScan)
            return RunScan(row.name, document.MakeAnalysisInput());
        // Two more joint sets beside the example's three: ten combinations.
        AddJointSets(document.GetContent().joint_sets, {{70.0, 330.0}, {25.0, 150.0}});
        // Above the example's 1.5, so that the required-pressure search runs
        // on stressed wedges of the bolted horseshoe too.
        document.GetContent().project_settings.SetDesignFactorOfSafety(2.5);
        return RunCombinations(row.name, document.MakeAnalysisInput(), document.GetContent());
    }
};

std::filesystem::path StoredRecords(const StudyCase& row)
{
    return std::filesystem::path(TESKRA_SOURCE_DIR) / "tests" / "document" / "fixtures" /
           (std::string(row.name) + ".records");
}

int CountValuesThatDiffer(const SRecordFields& a, const SRecordFields& b)
{
    int count = 0;
    for (size_t k = 0; k < std::min(a.size(), b.size()); ++k)
        count += a[k].kind == SRecordField::kValue && !AgreesWithin(a[k].number, b[k].number, 0.0);
    return count;
}

} // namespace

// The computed records are also written beside the test (the build folder's
// tests/document) so that a failing run can be compared with the fixture line
// by line.
TEST_P(StressedStudyRecords, EqualTheRecordsOfTheUnchangedCode)
{
    const StudyCase& row = GetParam();
    const SRecordFields computed = Run(row, row.apply_stress);
    WriteText(std::filesystem::path(TESKRA_BINARY_DIR) / "tests" / "document" /
                  (std::string(row.name) + ".computed.records"),
              WriteRecordFields(computed));

    const std::string stored_text = FileText(StoredRecords(row));
    ASSERT_FALSE(stored_text.empty()) << StoredRecords(row);
    std::vector<std::string> problems;
    const SRecordFields stored = ReadRecordFields(stored_text, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();

    const std::vector<std::string> differences = CompareRecordFields(stored, computed, row.relative_tolerance);
    std::string shown;
    for (size_t k = 0; k < std::min<size_t>(differences.size(), 20); ++k)
        shown += differences[k] + '\n';
    EXPECT_TRUE(differences.empty()) << differences.size() << " differences, the first:\n" << shown;
}

// A fixture that the field stress does not touch would let a broken stress
// pass through unnoticed: without the stress, some stored values must differ.
TEST_P(StressedStudyRecords, StoredRecordsDependOnTheFieldStress)
{
    const StudyCase& row = GetParam();
    std::vector<std::string> problems;
    const SRecordFields stored = ReadRecordFields(FileText(StoredRecords(row)), problems);
    const SRecordFields unstressed = Run(row, NoStress);
    ASSERT_EQ(stored.size(), unstressed.size());
    EXPECT_GT(CountValuesThatDiffer(stored, unstressed), 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, StressedStudyRecords, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StudyCase>& info) { return std::string(info.param.name); });

// The comparison itself: exact by default, a relative tolerance where asked,
// and never a tolerance that lets an unset or missing value pass for a number.
TEST(StudyRecordComparison, AgreesExactlyOrWithinTheRelativeTolerance)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* name;
        double stored, computed, tolerance;
        bool agrees;
    } rows[] = {
        {"same double", 1.2345678901234567, 1.2345678901234567, 0.0, true},
        {"last bit, exact", 1.0, std::nextafter(1.0, 2.0), 0.0, false},
        {"last bit, 1e-12", 1.0, std::nextafter(1.0, 2.0), 1e-12, true},
        {"1e-12 relative of 1000", 1000.0, 1000.0 + 0.9e-9, 1e-12, true},
        {"2e-12 relative of 1000", 1000.0, 1000.0 + 2e-9, 1e-12, false},
        {"relative to the larger", -5e-300, -5.0000000000004e-300, 1e-12, true},
        {"sign flip near zero", 1e-20, -1e-20, 1e-12, false},
        {"zero and zero", 0.0, -0.0, 0.0, true},
        {"unset stays unset", DBL_MAX, DBL_MAX, 1e-12, true},
        {"unset is not a number near it", DBL_MAX, 1e300, 1e-12, false},
        {"a number is not unset", 3.0, DBL_MAX, 1e-12, false},
        {"missing is missing", nan, nan, 0.0, true},
        {"missing is not a number", nan, 0.0, 1e-12, false},
        {"infinity", inf, inf, 0.0, true},
        {"infinity is not unset", inf, DBL_MAX, 1e-12, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AgreesWithin(row.stored, row.computed, row.tolerance), row.agrees);
    }
}

// What the tolerance may not loosen: counts and modes, messages, and the
// order of the records.
TEST(StudyRecordComparison, ExactFieldsTextsAndOrderIgnoreTheTolerance)
{
    SOrientationSampleRecord sample;
    sample.computed = true;
    sample.values.factor_of_safety = 1.5;
    sample.values.by_mode[3] = 2;
    sample.errors = {"The stress analysis failed."};
    SRecordFields stored;
    AppendScanRecord(stored, "scan/0,0", sample);

    std::vector<std::string> problems;
    const SRecordFields read = ReadRecordFields("# note\n\n" + WriteRecordFields(stored), problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(CompareRecordFields(read, stored, 0.0).empty()) << "a written record reads back equal";

    SOrientationSampleRecord nearby = sample;
    nearby.values.factor_of_safety = 1.5 * (1.0 + 1e-13);
    SRecordFields near_fields;
    AppendScanRecord(near_fields, "scan/0,0", nearby);
    EXPECT_EQ(CompareRecordFields(read, near_fields, 0.0).size(), 1u);
    EXPECT_TRUE(CompareRecordFields(read, near_fields, 1e-12).empty());

    struct Row {
        const char* name;
        void (*change)(SOrientationSampleRecord&);
    } rows[] = {
        {"a failure mode count", [](SOrientationSampleRecord& r) { r.values.by_mode[3] = 3; }},
        {"a message", [](SOrientationSampleRecord& r) { r.errors[0] += "!"; }},
        {"a missing message", [](SOrientationSampleRecord& r) { r.errors.clear(); }},
        {"a face ratio that appears", [](SOrientationSampleRecord& r) { r.max_face_ratio = 2.0; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SOrientationSampleRecord changed = sample;
        row.change(changed);
        SRecordFields fields;
        AppendScanRecord(fields, "scan/0,0", changed);
        EXPECT_FALSE(CompareRecordFields(read, fields, 1e-6).empty());
    }

    SRecordFields renamed;
    AppendScanRecord(renamed, "scan/0,1", sample);
    EXPECT_FALSE(CompareRecordFields(read, renamed, 1e-6).empty()) << "records in another order";

    ReadRecordFields("scan/0,0 computed\n", problems);
    EXPECT_EQ(problems.size(), 1u) << "a line without a value";
}
