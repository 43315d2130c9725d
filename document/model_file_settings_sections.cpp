// The project, stress, joint-combination, orientation-study and seismic
// sections of the model file.
#include <cstdlib>

#include "document/model_file.h"
#include "document/model_text_writer.h"
#include "document/model_value_ranges.h"
#include "document/model_values.h"
#include "foundation/text/printf_text.h"
#include "platform/number_text.h"

namespace {

// A title stands between double quotes, so the blanks around it survive;
// only the line breaks it may hold are replaced.
std::string QuoteTitle(const std::string& title)
{
    // Works on a copy, so the stored title keeps its line breaks. Each CR and each LF becomes a
    // blank of its own: "a\r\nb" turns into "a", two blanks, "b". Left in, a break would split the
    // value over two lines, and the reader takes a value from one line.
    std::string text = title;
    for (char& c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    // Quotes inside the title are not escaped. They need not be, because UnquoteTitle takes off
    // just the first and last character and leaves inner ones alone.
    return "\"" + text + "\"";
}

// Undoes QuoteTitle. A value that lacks either of the two quotes comes back unchanged, so a title
// written bare in the file still reads as it stands.
std::string UnquoteTitle(const std::string& value)
{
    // The size test comes first for two reasons: front() and back() need a non-empty string, and a
    // single quote character would otherwise pass as both ends and make size() - 2 wrap around.
    // With exactly two quotes the result is an empty title.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

// -- Project settings

void CModelFile::WriteProjectSettings(CModelTextWriter& out) const
{
    // The key texts below are a contract with kKeys in ReadProjectSettings, which finds the values
    // by these spellings. Rename a key in both places. Older files would still carry the former
    // name, so that one has to stay in the list if it is to be recognised.
    const CProjectSettings& project = m_content.project_settings;
    out.SectionHeader("project settings", true);
    out.Value(2, "title", QuoteTitle(project.GetTitle()));
    out.Value(2, "units", project.GetUnitSystemKey());
    out.Real(2, "gamma rock", project.GetRockUnitWeight());
    out.Real(2, "gamma water", project.GetWaterUnitWeight());
    out.Real(2, "tunnel length", project.GetTunnelLength());
    out.Real(2, "tunnel plunge", project.GetPlunge());
    out.Real(2, "tunnel trend", project.GetTrend());
    out.Flag(2, "end wedges computed", project.GetComputeEndWedges());
    out.Real(2, "design factor of safety", project.GetDesignFactorOfSafety());
}

bool CModelFile::ReadProjectSettings()
{
    // The position of a text in this list is its case number in the switch below: "tunnel length"
    // stands at 5, "design factor of safety" at 10. A new key belongs at the end, since one put in
    // the middle would shift the cases after it.
    static const std::vector<std::string> kKeys{
        "title",         "units",         "gamma rock",   "gamma water",        "custom tunnel length",
        "tunnel length", "tunnel plunge", "tunnel trend", "compute end wedges", "end wedges computed",
        "design factor of safety"};
    CProjectSettings& project = m_content.project_settings;
    std::string line;
    // Each pass handles one found key, and a negative result ends the loop. Nothing here depends
    // on the order of the keys. A setting whose key does not turn up is never set and so keeps its
    // value, and for a repeated key the last line counts.
    for (int key; (key = m_reader.FindSection(kKeys, line, "")) >= 0;) {
        switch (key) {
        case 0:
            // The quotes come off before Fields().Text sees the value, so that check works on the
            // bare title. The current title is passed along as the fallback text.
            project.SetTitle(
                Fields().Text(UnquoteTitle(GetModelValueText(line, "title", project.GetTitle())), "title"));
            break;
        case 1:
            project.SetUnitSystemFromKey(GetModelValueText(line, "units", project.GetUnitSystemKey()), false);
            break;
        case 2:
            project.SetRockUnitWeight(Fields().Real(line, "gamma rock", project.GetRockUnitWeight(),
                                                    model_range::kPositiveMagnitude,
                                                    UnitText(EModelUnit::UnitWeight)));
            break;
        case 3:
            project.SetWaterUnitWeight(Fields().Real(line, "gamma water", project.GetWaterUnitWeight(),
                                                     model_range::kPositiveMagnitude,
                                                     UnitText(EModelUnit::UnitWeight)));
            break;
        case 5:
            project.SetTunnelLength(Fields().Real(line, "tunnel length", project.GetTunnelLength(),
                                                  model_range::kPositiveLength, UnitText(EModelUnit::Length)));
            break;
        case 6:
            project.SetPlunge(Fields().Real(line, "tunnel plunge", project.GetPlunge(), model_range::kAxisPlunge));
            break;
        case 7:
            project.SetTrend(Fields().Real(line, "tunnel trend", project.GetTrend(), model_range::kAxisTrend));
            break;
        case 9:
            project.SetComputeEndWedges(Fields().Flag(line, "end wedges computed", project.GetComputeEndWedges()));
            break;
        case 10:
            project.SetDesignFactorOfSafety(Fields().Real(line, "design factor of safety",
                                                          project.GetDesignFactorOfSafety(),
                                                          model_range::kPositiveMagnitude));
            break;
        default:  // recognised, and their values ignored
            break;
        }
    }
    // The result is true whatever the loop found. A bad value is dealt with field by field and
    // does not fail the section.
    return true;
}

// -- Field stresses

void CModelFile::WriteStresses(CModelTextWriter& out) const
{
    const CFieldStressSettings& stress = m_content.field_stress;
    out.SectionHeader("stresses", true);
    out.Value(2, "stress type", stress.GetStressTypeName());
    out.Real(2, "sigma1 magnitude", stress.GetSigma1());
    out.Real(2, "sigma1 trend", stress.GetSigma1Trend());
    out.Real(2, "sigma1 plunge", stress.GetSigma1Plunge());
    out.Real(2, "sigma2 magnitude", stress.GetSigma2());
    out.Real(2, "sigma3 magnitude", stress.GetSigma3());
    out.Real(2, "sigma3 trend", stress.GetSigma3Trend());
    out.Real(2, "sigma3 plunge", stress.GetSigma3Plunge());
    out.Real(2, "ground elevation", stress.GetGroundElevation());
    out.Real(2, "major stress trend", stress.GetMajorStressTrend());
    out.Real(2, "major horz ratio", stress.GetMajorHorizontalRatio());
    out.Real(2, "minor horz ratio", stress.GetMinorHorizontalRatio());
    out.Real(2, "Young's modulus", stress.GetYoungsModulus());
    out.Real(2, "Poisson ratio", stress.GetPoissonRatio());
    out.Int(2, "num elements", stress.GetNumElements());
    out.Int(2, "num joint sample points", stress.GetNumJointSamplePoints());
    out.Value(2, "element type", stress.GetElementTypeName());
    out.Value(2, "matrix solution technique", stress.GetSolverName());
    out.Flag(2, "apply pressures as BCs", stress.GetApplyPressuresAsBoundaryConditions());
    out.Value(2, "contour data type", ContourDataRegistryName(stress.GetContourDataType()));
    out.Flag(2, "report stressed fs", stress.GetReportStressedFS());
    // The contour count goes out only when m_snapshot is set. ReadStresses knows the key in either
    // case, and without the line the count in the settings is left alone.
    if (m_snapshot)
        out.Int(2, "contour count", stress.GetContourCount());
    // This is the line ReadStresses names as its terminator, so the two texts have to agree. The
    // project, orientation study and seismic sections write no such line, and their readers make
    // no CheckSectionEnd call.
    out.Line("end stresses:");
}

namespace {

// The values serve as indexes twice over: into kStressKeys as they are, and, from kSigma1 to
// kPoissonRatio, into kStressReals after subtracting kSigma1. A change of order here has to be
// made in both tables as well.
enum EStressKey
{
    kStressType,
    kSigma1,
    kSigma1Trend,
    kSigma1Plunge,
    kSigma2,
    kSigma3,
    kSigma3Trend,
    kSigma3Plunge,
    kGroundElevation,
    kMajorStressTrend,
    kMajorRatio,
    kMinorRatio,
    kYoungsModulus,
    kPoissonRatio,
    kNumElements,
    kNumSamplePoints,
    kElementType,
    kSolver,
    kApplyPressures,
    kContourType,
    kReportStressedFs,
    kContourCount,
};

// One text for each EStressKey value, in the same order and spelled as WriteStresses writes it.
// Nothing checks the match at compile time; a swapped pair would send a value to the wrong setter.
const std::vector<std::string> kStressKeys{
    "stress type",      "sigma1 magnitude", "sigma1 trend",     "sigma1 plunge",          "sigma2 magnitude",
    "sigma3 magnitude", "sigma3 trend",     "sigma3 plunge",    "ground elevation",       "major stress trend",
    "major horz ratio", "minor horz ratio", "Young's modulus",  "Poisson ratio",          "num elements",
    "num joint sample points", "element type", "matrix solution technique", "apply pressures as BCs",
    "contour data type", "report stressed fs", "contour count"};

using RealGetter = double (CFieldStressSettings::*)() const;
using RealSetter = void (CFieldStressSettings::*)(double);

// One row holds what is needed to read a real field: where its current value comes from, where the
// new one goes, its limits and its unit. This lets thirteen fields share a single statement in
// ReadStresses.
struct SRealField
{
    RealGetter get;
    RealSetter set;
    SModelRange range;
    // Rows for angles and ratios leave the unit out and get None, while stresses and lengths name
    // theirs.
    EModelUnit unit = EModelUnit::None;
};

// The real fields in key order from kSigma1 to kPoissonRatio.
constexpr SRealField kStressReals[] = {
    {&CFieldStressSettings::GetSigma1, &CFieldStressSettings::SetSigma1, model_range::kSignedMagnitude,
     EModelUnit::Stress},
    {&CFieldStressSettings::GetSigma1Trend, &CFieldStressSettings::SetSigma1Trend, model_range::kStressTrend},
    {&CFieldStressSettings::GetSigma1Plunge, &CFieldStressSettings::SetSigma1Plunge, model_range::kStressPlunge},
    {&CFieldStressSettings::GetSigma2, &CFieldStressSettings::SetSigma2, model_range::kSignedMagnitude,
     EModelUnit::Stress},
    {&CFieldStressSettings::GetSigma3, &CFieldStressSettings::SetSigma3, model_range::kSignedMagnitude,
     EModelUnit::Stress},
    {&CFieldStressSettings::GetSigma3Trend, &CFieldStressSettings::SetSigma3Trend, model_range::kStressTrend},
    {&CFieldStressSettings::GetSigma3Plunge, &CFieldStressSettings::SetSigma3Plunge, model_range::kStressPlunge},
    {&CFieldStressSettings::GetGroundElevation, &CFieldStressSettings::SetGroundElevation,
     model_range::kSignedLength, EModelUnit::Length},
    {&CFieldStressSettings::GetMajorStressTrend, &CFieldStressSettings::SetMajorStressTrend,
     model_range::kStressTrend},
    {&CFieldStressSettings::GetMajorHorizontalRatio, &CFieldStressSettings::SetMajorHorizontalRatio,
     model_range::kMagnitude},
    {&CFieldStressSettings::GetMinorHorizontalRatio, &CFieldStressSettings::SetMinorHorizontalRatio,
     model_range::kMagnitude},
    {&CFieldStressSettings::GetYoungsModulus, &CFieldStressSettings::SetYoungsModulus,
     model_range::kPositiveMagnitude, EModelUnit::Stress},
    {&CFieldStressSettings::GetPoissonRatio, &CFieldStressSettings::SetPoissonRatio, model_range::kPoissonRatio},
};

}  // namespace

// Reads the section up to its end line. Real fields go through kStressReals, the two counts
// through a range check of their own, and the remaining keys through the switch. Settings without
// a line keep what they had before the call.
bool CModelFile::ReadStresses()
{
    CFieldStressSettings& stress = m_content.field_stress;
    std::string line;
    for (int key; (key = m_reader.FindSection(kStressKeys, line, "end stresses")) >= 0;) {
        const std::string& name = kStressKeys[static_cast<std::size_t>(key)];
        // The real keys form one unbroken run, so a subtraction finds the row: "Young's modulus"
        // is key 12, and 12 - 1 gives row 11, which holds GetYoungsModulus and SetYoungsModulus. A
        // key that is not real must not be placed inside this run.
        if (key >= kSigma1 && key <= kPoissonRatio) {
            const SRealField& field = kStressReals[key - kSigma1];
            (stress.*field.set)(Fields().Real(line, name, (stress.*field.get)(), field.range, UnitText(field.unit)));
            continue;
        }
        switch (key) {
        case kStressType:
            stress.SetStressTypeFromName(GetModelValueText(line, name, stress.GetStressTypeName()));
            break;
        case kNumElements:
        case kNumSamplePoints: {
            // Both counts follow the same steps and differ only in their getter, setter and
            // limits, which this flag picks. The lower limit is 0 for elements but
            // kMinJointSamplePoints for sample points.
            const bool elements = key == kNumElements;
            const int current = elements ? stress.GetNumElements() : stress.GetNumJointSamplePoints();
            const int count = Fields().Int(line, name, current);
            const int minimum = elements ? 0 : kMinJointSamplePoints;
            const int maximum = elements ? kMaxStressElements : kMaxJointSamplePoints;
            // Both limits are themselves allowed. A count outside them is not pulled to the
            // nearest limit: the setter is skipped, the current count stays, and the repair list
            // says so.
            if (count < minimum || count > maximum) {
                m_repairs.Add(FormatText("stresses: %s %d lies outside %d to %d; %d is kept", name.c_str(), count,
                                         minimum, maximum, current));
                break;
            }
            if (elements)
                stress.SetNumElements(count);
            else
                stress.SetNumJointSamplePoints(count);
            break;
        }
        case kElementType:
            stress.SetElementTypeFromName(GetModelValueText(line, name, stress.GetElementTypeName()));
            break;
        case kSolver:
            stress.SetSolverFromName(GetModelValueText(line, name, stress.GetSolverName()));
            break;
        case kApplyPressures:
            stress.SetApplyPressuresAsBoundaryConditions(
                Fields().Flag(line, name, stress.GetApplyPressuresAsBoundaryConditions()));
            break;
        case kContourType:
            // No current value is passed here, unlike for the stress type, element type and
            // solver, so a line without a value does not fall back on the present contour type.
            stress.SetContourDataType(ContourDataTypeFromName(GetModelValueText(line, name)));
            break;
        case kReportStressedFs:
            stress.SetReportStressedFS(Fields().Flag(line, name, stress.GetReportStressedFS()));
            break;
        case kContourCount:  // any count: the legend takes its own for one it cannot draw
            stress.SetContourCount(Fields().Int(line, name, stress.GetContourCount()));
            break;
        default:
            break;
        }
    }
    // The loop stops on any negative key, so whether the section was properly ended is checked in
    // a separate step afterwards.
    CheckSectionEnd("stresses");
    return true;
}

// -- Joint combinations

void CModelFile::WriteJointCombinations(CModelTextWriter& out) const
{
    // The section draws on two objects: the three selected joints belong to the joint set list,
    // the wedge selection and the two quantities to the combination settings. The reader splits
    // them up again in the same way.
    const CJointSetList& joints = m_content.joint_sets;
    const CCombinationSettings& combination = m_content.combination;
    out.SectionHeader("start joint combinations", true);
    out.Int(2, "selected joint A", joints.GetJointA());
    out.Int(2, "selected joint B", joints.GetJointB());
    out.Int(2, "selected joint C", joints.GetJointC());
    out.Value(2, "wedge selection", GetWedgeSelectionText(combination.GetWedgeSelection()));
    // The false passed here is also what ReadJointCombinations passes to ParseQuantityName. The
    // two calls have to agree, so that a name is parsed in the form in which it was written.
    out.Value(2, "data type one", GetQuantityName(combination.GetQuantityOne(), false));
    out.Value(2, "data type two", GetQuantityName(combination.GetQuantityTwo(), false));
    out.SectionHeader("end joint combinations", true);
}

bool CModelFile::ReadJointCombinations()
{
    // The first three keys double as slots of the array "selected", so joints A, B and C have to
    // stay at 0, 1 and 2.
    static const std::vector<std::string> kKeys{"selected joint A", "selected joint B", "selected joint C",
                                                "wedge selection",  "data type one",    "data type two"};
    CCombinationSettings& combination = m_content.combination;
    // Here -1 means "not read", and it is also the default given to Fields().Int, so a -1 in the
    // file counts as missing too. The numbers wait here rather than going straight to the joint
    // sets: with A = 1, B = 2 and no C, the array holds {1, 2, -1} and the earlier selection stays
    // whole. The wedge selection and the quantities do not wait and take effect as they are read.
    int selected[3] = {-1, -1, -1};
    std::string line;
    for (int key; (key = m_reader.FindSection(kKeys, line, "")) >= 0;) {
        const std::string& name = kKeys[static_cast<std::size_t>(key)];
        if (key < 3)
            selected[key] = Fields().Int(line, name, -1);
        else if (key == 3)
            combination.SetWedgeSelection(ParseWedgeSelection(GetModelValueText(line, name)));
        else if (key == 4)
            combination.SetQuantityOne(ParseQuantityName(GetModelValueText(line, name), false));
        else
            combination.SetQuantityTwo(ParseQuantityName(GetModelValueText(line, name), false));
    }
    // The three are taken together or not at all; RepairContent checks them
    // against the joint sets once every section is read.
    if (selected[0] != -1 && selected[1] != -1 && selected[2] != -1) {
        m_content.joint_sets.SetJointA(selected[0]);
        m_content.joint_sets.SetJointB(selected[1]);
        m_content.joint_sets.SetJointC(selected[2]);
    }
    return true;
}

// -- Orientation study

void CModelFile::WriteOptimizationSettings(CModelTextWriter& out) const
{
    // The wedge selection is written under "selected wedges". The reader also recognises "wedge
    // selection" but takes no value from it.
    const COptimizationSettings& settings = m_content.optimization;
    out.SectionHeader("start optimization settings", true);
    out.Int(2, "num trend", settings.GetNumTrend());
    out.Int(2, "num plunge", settings.GetNumPlunge());
    out.Int(2, "num only trend", settings.GetNumTrendOnly());
    out.Int(2, "num only plunge", settings.GetNumPlungeOnly());
    out.Int(2, "minimum trend", settings.GetTrendMin());
    out.Int(2, "maximum trend", settings.GetTrendMax());
    out.Int(2, "minimum plunge", settings.GetPlungeMin());
    out.Int(2, "maximum plunge", settings.GetPlungeMax());
    out.Value(2, "range type", GetRangeTypeText(settings.GetRangeType(), false));
    out.Value(2, "selected wedges", GetWedgeSelectionText(settings.GetWedgeSelection()));
}

bool CModelFile::ReadOptimizationSettings()
{
    // The branches below work on ranges of positions: 0 to 3 are sample counts, 4 to 7 angle
    // bounds, 8 the range type and 10 the selected wedges. Position 9 matches no branch, so that
    // line is passed over without changing a setting.
    static const std::vector<std::string> kKeys{
        "num trend",      "num plunge",     "num only trend", "num only plunge", "minimum trend",  "maximum trend",
        "minimum plunge", "maximum plunge", "range type",     "wedge selection", "selected wedges"};
    using CountSetter = bool (COptimizationSettings::*)(int);
    using CountGetter = int (COptimizationSettings::*)() const;
    // Entry i here, entry i of kCountGetters and key i of kKeys have to mean the same field. These
    // setters return bool, which lets them turn a count down; the bound setters further on return
    // nothing and need a table type of their own.
    static constexpr CountSetter kCountSetters[] = {
        &COptimizationSettings::SetNumTrend, &COptimizationSettings::SetNumPlunge,
        &COptimizationSettings::SetNumTrendOnly, &COptimizationSettings::SetNumPlungeOnly};
    static constexpr CountGetter kCountGetters[] = {
        &COptimizationSettings::GetNumTrend, &COptimizationSettings::GetNumPlunge,
        &COptimizationSettings::GetNumTrendOnly, &COptimizationSettings::GetNumPlungeOnly};
    using BoundSetter = void (COptimizationSettings::*)(int);
    using BoundGetter = int (COptimizationSettings::*)() const;
    // The bound tables start at key 4, so "minimum plunge", key 6, is entry 2 in both of them.
    static constexpr BoundSetter kBoundSetters[] = {
        &COptimizationSettings::SetTrendMin, &COptimizationSettings::SetTrendMax,
        &COptimizationSettings::SetPlungeMin, &COptimizationSettings::SetPlungeMax};
    static constexpr BoundGetter kBoundGetters[] = {
        &COptimizationSettings::GetTrendMin, &COptimizationSettings::GetTrendMax,
        &COptimizationSettings::GetPlungeMin, &COptimizationSettings::GetPlungeMax};

    COptimizationSettings& settings = m_content.optimization;
    std::string line;
    for (int key; (key = m_reader.FindSection(kKeys, line, "")) >= 0;) {
        const std::string& name = kKeys[static_cast<std::size_t>(key)];
        if (key < 4) {
            // Fetched before the setter runs, because it serves as the default for the read and is
            // named in the repair text as the count that is kept.
            const int current = (settings.*kCountGetters[key])();
            const int count = Fields().Int(line, name, current);
            if (!(settings.*kCountSetters[key])(count))
                m_repairs.Add(FormatText("orientation study: %s %d is not a usable number of samples; %d is kept",
                                         name.c_str(), count, current));
        } else if (key < 8) {
            // Trend and plunge have different limits. Keys 4 and 5 take the trend range, 6 and 7
            // the plunge range: "maximum plunge" is key 7, so it is held to kScanPlunge and goes
            // to entry 3, SetPlungeMax.
            const SModelRange& range = key < 6 ? model_range::kScanTrend : model_range::kScanPlunge;
            (settings.*kBoundSetters[key - 4])(
                Fields().Int(line, name, (settings.*kBoundGetters[key - 4])(), range));
        } else if (key == 8) {
            settings.SetRangeType(ParseRangeType(GetModelValueText(line, name), false));
        } else if (key == 10) {
            // The present selection is turned into its file text, so that the fallback passes
            // through the same parser as text from the line.
            const std::string current = GetWedgeSelectionText(settings.GetWedgeSelection());
            settings.SetWedgeSelection(ParseWedgeSelection(GetModelValueText(line, name, current)));
        }
    }
    return true;
}

// -- Seismic forces

void CModelFile::WriteSeismicForces(CModelTextWriter& out) const
{
    // The direction, coefficients and angles are written even when the forces are disabled, so
    // switching them off does not lose the values over a save and load.
    const CSeismicSettings& seismic = m_content.seismic;
    out.SectionHeader("seismic forces", true);
    out.Flag(2, "enabled", seismic.IsEnabled());
    out.Value(2, "direction", CSeismicSettings::GetDirectionTypeName(seismic.GetDirectionType(), true));
    out.Real(2, "coefficient", seismic.GetCoefficient());
    out.Real(2, "coefficient east/y", seismic.GetCoefficientEastY());
    out.Real(2, "coefficient down/z", seismic.GetCoefficientDownZ());
    out.Real(2, "trend", seismic.GetTrend());
    out.Real(2, "plunge", seismic.GetPlunge());
}

bool CModelFile::ReadSeismicForces()
{
    // Positions are again the case numbers of the switch, with "plunge" at 6 left to the default
    // branch.
    static const std::vector<std::string> kKeys{"enabled",            "direction", "coefficient", "coefficient east/y",
                                                "coefficient down/z", "trend",     "plunge"};
    CSeismicSettings& seismic = m_content.seismic;
    std::string line;
    for (int key; (key = m_reader.FindSection(kKeys, line, "")) >= 0;) {
        const std::string& name = kKeys[static_cast<std::size_t>(key)];
        switch (key) {
        case 0:
            seismic.SetEnabled(Fields().Flag(line, name, seismic.IsEnabled()));
            break;
        case 1: {
            // The current direction goes to Code twice, as a number to keep and as its name in the
            // file's form. The true has to match the one used in WriteSeismicForces.
            const int current = seismic.GetDirectionType();
            seismic.SetDirectionType(Fields().Code(line, name, current, &CSeismicSettings::ParseDirectionType,
                                                   CSeismicSettings::GetDirectionTypeName(current, true)));
            break;
        }
        case 2:
            // The three coefficients use a signed range, so a negative one is a valid value and
            // not something to be repaired.
            seismic.SetCoefficient(Fields().Real(line, name, seismic.GetCoefficient(), model_range::kSignedMagnitude));
            break;
        case 3:
            seismic.SetCoefficientEastY(
                Fields().Real(line, name, seismic.GetCoefficientEastY(), model_range::kSignedMagnitude));
            break;
        case 4:
            seismic.SetCoefficientDownZ(
                Fields().Real(line, name, seismic.GetCoefficientDownZ(), model_range::kSignedMagnitude));
            break;
        case 5:
            seismic.SetTrend(Fields().Real(line, name, seismic.GetTrend(), model_range::kAxisTrend));
            break;
        // Only key 6, "plunge", gets here. A key added to kKeys needs a case of its own, or its
        // value would be stored as the plunge.
        default:
            seismic.SetPlunge(Fields().Real(line, name, seismic.GetPlunge(), model_range::kAxisPlunge));
            break;
        }
    }
    return true;
}
