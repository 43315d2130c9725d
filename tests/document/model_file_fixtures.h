/*
 * Builds the inputs the model file tests feed to the reader: CR LF text put together from literal
 * lines, example models read byte for byte, and objects filled with telltale values for comparing
 * a model before and after a save. A test either appends a section body to the header constant and
 * reads the result, or fills a content object, writes it and reads that text back. The fill
 * functions change the caller's object in place and share no state.
 */
#pragma once

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "document/model_file.h"
#include "model/scale_data_type.h"
#include "model/scale_wedge_settings.h"

// Lines joined with CR LF, as the program writes them.
inline std::string ModelLines(std::initializer_list<const char*> lines)
{
    std::string text;
    // The last line gets its CR LF too, so results can be joined with + and still start each part
    // on a new line; an empty string gives a blank line. A null pointer is not allowed, since
    // std::string is built from it.
    for (const char* line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

// The bytes of a model in examples/.
inline std::string ExampleText(const char* name)
{
    // Binary mode keeps the CR LF pairs on platforms that would otherwise turn them into a single
    // LF. A file that cannot be opened gives an empty string here, so a wrong name shows only in
    // the caller's checks.
    std::ifstream in(std::string(TESKRA_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline const std::string kModelHeader = ModelLines({"teskra model:", "  version: 3.009"});

// A model that sets every field the file carries to a value that is neither
// its default nor easy to print: a read that drops or rounds one shows.
inline void FillEveryInput(CModelContent& model)
{
    CProjectSettings& project = model.project_settings;
    project.SetUnitSystem(4, false);
    // Quotes, a comma, a plus sign and a two-byte UTF-8 letter in one string. A hex escape
    // swallows every hex digit after it, so the letter following \xB6 must not be one of a to f.
    project.SetTitle("Tunnel \"A\" \xC3\xB6stra, km 3+250");
    // In a double this sum is 0.30000000000000004, not 0.3: a writer that prints 15 significant
    // digits gives 0.3 and the comparison fails. It takes 17 digits to bring it back exactly.
    project.SetRockUnitWeight(0.1 + 0.2);
    project.SetWaterUnitWeight(0.0624);
    project.SetTunnelLength(35.5);
    project.SetPlunge(-12.25);
    project.SetTrend(123.45678901234567);
    project.SetComputeEndWedges(false);
    project.SetDesignFactorOfSafety(1.75);

    // The principal stresses are set along with the ground elevation and horizontal ratios under a
    // single stress type, so a save that kept only the fields of the chosen type would show.
    CFieldStressSettings& stress = model.field_stress;
    stress.SetStressType(kStressTypeGravitational);
    stress.SetSigma1(12.5);
    stress.SetSigma1Trend(33.0);
    stress.SetSigma1Plunge(81.0);
    stress.SetSigma2(7.25);
    stress.SetSigma3(3.0 / 7.0);
    stress.SetSigma3Trend(123.0);
    stress.SetSigma3Plunge(9.0);
    stress.SetGroundElevation(-250.5);
    stress.SetMajorStressTrend(45.0);
    stress.SetMajorHorizontalRatio(1.7);
    stress.SetMinorHorizontalRatio(0.8);
    stress.SetYoungsModulus(35000.0);
    stress.SetPoissonRatio(0.27);
    stress.SetNumElements(250);
    stress.SetNumJointSamplePoints(80);
    stress.SetElementType(kElementTypeQuadratic);
    stress.SetSolver(kSolverGaussianElimination);
    stress.SetApplyPressuresAsBoundaryConditions(false);
    stress.SetContourDataType(kContourDataSigmaX);
    stress.SetReportStressedFS(true);

    CJointPropertyList& properties = model.joint_properties;
    properties.SetSize(3);
    const char* names[] = {"Clay-filled", "Rough \xC3\xA9paulement", "Smooth"};
    for (int i = 0; i < 3; ++i) {
        CJointProperty& property = *properties.GetProperty(i);
        // k runs 1, 2, 3, so the scaled and shifted values differ from one property to the next,
        // and records that are swapped or read twice do not compare equal.
        const double k = i + 1;
        property.SetName(names[i]);
        property.SetStrengthModel(i + 2);
        property.SetGravityWaterPressure(i == 1);
        property.SetConstantWaterPressure(0.01 * k);
        property.SetGroundWaterElevation(12.0 * k);
        property.SetSpacing(0.3 * k);
        property.SetWaviness(2.5 * k);
        property.SetCohesion(0.05 * k);
        property.SetFrictionAngle(28.0 + k);
        property.SetTensileStrength(0.001 * k);
        property.SetJrc(7.0 + k);
        property.SetJcs(60.0 + k);
        property.SetPhiB(25.0 + k);
        property.SetHoekM(1.1 * k);
        property.SetHoekS(0.004 * k);
        property.SetHoekUcs(80.0 + k);
        property.SetHoekMi(12.0 + k);
        property.SetHoekGsi(40.0 + k);
        property.SetGenHoekBrownUcs(90.0 + k);
        property.SetGenHoekBrownMb(2.2 * k);
        property.SetGenHoekBrownS(0.006 * k);
        property.SetGenHoekBrownA(0.51 + 0.01 * k);
        property.SetPowerA(0.8 + 0.01 * k);
        property.SetPowerB(0.9 + 0.01 * k);
        property.SetPowerC(0.02 * k);
        property.SetPowerD(0.03 * k);
    }

    CJointSetList& joints = model.joint_sets;
    joints.SetSize(5);
    for (int i = 0; i < 5; ++i) {
        CJointSet& joint = *joints.GetJointSet(i);
        // Gives dips of 10, 27.3, 44.6, 61.9 and 79.2, below 90 for all five sets; the directions
        // run 359.9, 298.2, 236.5, 174.8, 113.1 and stay within 0 to 360. Adding sets means
        // checking both ranges again.
        joint.SetDip(10.0 + 17.3 * i);
        joint.SetDipDirection(359.9 - 61.7 * i);
        // Sets refer to their property by name, so this must use the same array as the properties
        // above. Five sets over three names give 0, 1, 2, 0, 1: two names are shared.
        joint.SetJointPropertyName(names[i % 3]);
    }
    // Three different set indices, all below the five sets and out of order, so a reader that
    // sorted or renumbered them would show.
    joints.SetJointA(4);
    joints.SetJointB(0);
    joints.SetJointC(2);

    model.combination.SetWedgeSelection(7);
    model.combination.SetQuantityOne(kQuantityCodeFactorOfSafety);
    model.combination.SetQuantityTwo(kQuantityCodeExcavationArea);

    COptimizationSettings& study = model.optimization;
    study.SetTrendMin(-40);
    study.SetTrendMax(200);
    study.SetPlungeMin(5);
    study.SetPlungeMax(75);
    study.SetNumTrend(25);
    study.SetNumPlunge(8);
    study.SetNumTrendOnly(121);
    study.SetNumPlungeOnly(31);
    study.SetRangeType(kRangeOfPlunge);
    study.SetWedgeSelection(kWedgeSelectionEnds);

    CSeismicSettings& seismic = model.seismic;
    seismic.SetEnabled(true);
    seismic.SetDirectionType(CSeismicSettings::kTrendPlunge);
    seismic.SetCoefficient(0.12);
    seismic.SetCoefficientEastY(0.05);
    seismic.SetCoefficientDownZ(-0.03);
    seismic.SetTrend(210.0);
    seismic.SetPlunge(15.0);

    CBoltPropertyList& bolts = model.bolt_properties;
    // Empties the list first, so the three bolts added below are the whole list; a test counts
    // exactly three after reading back.
    bolts.SetSize(0);
    const int types[] = {kBoltGroutedDowel, kBoltSimpleForce, kBoltUserDefined};
    for (int i = 0; i < 3; ++i) {
        CBoltProperty bolt(4);
        const double k = i + 1;
        bolt.SetName(i == 0 ? "Dowel 25 mm" : i == 1 ? "Fixed force" : "Measured");
        bolt.SetType(types[i]);
        bolt.SetColour(MakeColour(10 * i, 200, 30 + i));
        // Each bolt gets values in all the parameter groups below whatever its type, so saving
        // only the group in use would lose some.
        CMechanicallyAnchoredParams& anchored = bolt.GetMechanicallyAnchored();
        anchored.SetTensileCapacity(11.0 * k);
        anchored.SetPlateCapacity(12.0 * k);
        anchored.SetAnchorCapacity(13.0 * k);
        anchored.SetUseShearStrength(true);
        anchored.SetShearStrength(4.0 * k);
        anchored.SetEfficiencyMethod(kEfficiencyTeskra20);
        CGroutedDowelParams& dowel = bolt.GetGroutedDowel();
        dowel.SetTensileCapacity(21.0 * k);
        dowel.SetPlateCapacity(22.0 * k);
        dowel.SetBondStrength(23.0 * k);
        dowel.SetPhysicalBondLength(true);
        dowel.SetBondLengthPhysical(1.25 * k);
        dowel.SetBondLengthPercent(66.6);
        dowel.SetEfficiencyFactor(false);
        dowel.SetEfficiencyMethod(kEfficiencyLinearTensionShear);
        CCableBoltParams& cable = bolt.GetCableBolt();
        cable.SetTensileCapacity(31.0 * k);
        cable.SetPlateCapacity(32.0 * k);
        cable.SetBondStrength(33.0 * k);
        CSplitSetParams& split = bolt.GetSplitSet();
        split.SetTensileCapacity(41.0 * k);
        split.SetBondStrength(43.0 * k);
        split.SetShearStrength(1.5);
        CSwellexParams& swellex = bolt.GetSwellex();
        swellex.SetTensileCapacity(51.0 * k);
        swellex.SetBondStrength(53.0 * k);
        swellex.SetUseShearStrength(true);
        CSimpleBoltForceParams& simple = bolt.GetSimpleBoltForce();
        simple.SetForce(61.0 * k);
        simple.SetUseShearStrength(true);
        simple.SetShearStrength(12.5 * k);
        CUserDefinedBoltParams& user = bolt.GetUserDefined();
        // Only the third bolt, the user-defined one, names a diagram; the first two carry -1. The
        // two diagrams are set after the loop.
        user.SetBoltForceDiagramId(i == 2 ? 1 : -1);
        user.SetEfficiencyFactor(false);
        bolts.Add(bolt);
    }
    // 1e-7 printed with six fixed decimals would become 0. The diagrams have three and two points,
    // so a wrong point count shows as well.
    CBoltForceDiagram first{{CPoint2D(0.0, 0.0), CPoint2D(0.5, 10.25), CPoint2D(3.0, 1e-7)}, "Lab test"};
    CBoltForceDiagram second{{CPoint2D(0.0, 5.0), CPoint2D(2.0, 5.0)}, "Field \xC3\xA9tude"};
    bolts.SetForceDiagrams({first, second});

    CShotcretePropertyList& shotcrete = model.shotcrete_properties;
    shotcrete.SetSize(2);
    for (int i = 0; i < 2; ++i) {
        CShotcreteProperty& property = *shotcrete.GetProperty(i);
        property.SetName(i == 0 ? "Fibre 50" : "Plain");
        property.SetColour(MakeColour(255, 128 + i, 0));
        property.SetShearStrength(1.1 + i);
        property.SetUnitWeight(0.15 + i);
        property.SetThickness(3.0 + i);
    }
}

// The scale targets of the full model: the document's eleven groups with a
// few targets switched on.
inline void FillScaleTargets(CScaleWedgeSettings& settings)
{
    // Comes before the GetInfo calls, whose pointers are used unchecked: the groups have to exist
    // by then. Index 10 is the last of the eleven.
    settings.SetDefaults();
    settings.GetInfo(2)->EditScaleEntry(kScaleWedgeVolume)->SetEnabled(true);
    settings.GetInfo(2)->EditScaleEntry(kScaleWedgeVolume)->SetScaledValue(12.75);
    settings.GetInfo(10)->EditScaleEntry(kScaleApexHeight)->SetEnabled(true);
    settings.GetInfo(10)->EditScaleEntry(kScaleApexHeight)->SetScaledValue(2.5);
    settings.GetInfo(9)->EditScaleEntry(kScaleOutOfPlaneLength)->SetEnabled(true);
    settings.GetInfo(9)->EditScaleEntry(kScaleOutOfPlaneLength)->SetScaledValue(1e-3);
}

// The scale targets of the full model, the wedge the dialog showed last
// (slot 3) and two limits typed and then unticked: what a snapshot adds.
inline void FillScaleChoices(CScaleWedgeSettings& settings)
{
    // Has to run first, because it puts the settings back to their defaults before switching its
    // targets on.
    FillScaleTargets(settings);
    settings.SetWedgeSelection(3);
    // No SetEnabled here or on the next line: these limits hold a value while switched off. Group
    // 10 thus mixes an enabled apex height with a typed but unticked trace length of zero.
    settings.GetInfo(3)->EditScaleEntry(kScaleWedgeWeight)->SetScaledValue(0.1 + 0.2);
    settings.GetInfo(10)->EditScaleEntry(kScaleJointOneTraceLength)->SetScaledValue(0.0);
}
