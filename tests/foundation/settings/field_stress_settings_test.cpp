/*
 * Checks the limits, name lookups, unit defaults and persistence of CFieldStressSettings. Setters
 * and loads have to bring odd input back into range, because the results go on to the stress
 * analysis. The registry tests go through SettingsRegistryTest: they save or plant values, load
 * them into an object and compare with IsEqual or single getters. Only the analysis options are
 * persisted; the stress type and the principal stresses belong to a model and must not come back
 * from a load.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/settings/field_stress_settings.h"
#include "settings_registry_fixture.h"

namespace {

using teskra::platform::RegistryValue;

TEST(FieldStressSettings, DefaultsByUnitSystem)
{
    // One row for each unit system code from 1 to 4, with the stress and modulus in that system's
    // units. Code 7 is not a unit system, and SetDefaults still has to give usable values for it,
    // 1 and 20000.
    const struct {
        int unitSystem;
        double magnitude;
        double modulus;
    } rows[] = {{1, 100, 500000}, {2, 1, 5000}, {3, 10, 50000}, {4, 20, 100000}, {7, 1, 20000}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.unitSystem);
        CFieldStressSettings settings;
        // Moved off None first, so the None expected below can only come from SetDefaults.
        settings.SetStressType(kStressTypeGravitational);
        settings.SetDefaults(row.unitSystem);
        EXPECT_EQ(settings.GetStressType(), kStressTypeNone);
        EXPECT_EQ(settings.GetSigma1(), row.magnitude);
        EXPECT_EQ(settings.GetSigma2(), row.magnitude);
        EXPECT_EQ(settings.GetSigma3(), row.magnitude);
        EXPECT_EQ(settings.GetYoungsModulus(), row.modulus);
        EXPECT_EQ(settings.GetSigma1Plunge(), 90.0);
        EXPECT_EQ(settings.GetSigma3Trend(), 90.0);
        EXPECT_EQ(settings.GetNumElements(), 100);
        EXPECT_EQ(settings.GetContourCount(), 16);
        EXPECT_TRUE(settings.GetApplyPressuresAsBoundaryConditions());
    }
    CFieldStressSettings settings;
    settings.SetSigma1(5);
    // Unlike SetDefaults, SetUnitDefaults leaves the values alone for a code it does not know, so
    // the 5 survives.
    settings.SetUnitDefaults(0);
    EXPECT_EQ(settings.GetSigma1(), 5.0);
}

TEST(FieldStressSettings, CodesAndNames)
{
    CFieldStressSettings settings;
    // An unknown code resets to 0 here. A valid type is set before each attempt, so a setter that
    // merely ignored the bad code would leave that type in place and fail.
    for (int bad : {3, -1}) {
        settings.SetStressType(kStressTypeConstant);
        settings.SetStressType(bad);
        EXPECT_EQ(settings.GetStressType(), 0);
    }
    settings.SetSolver(2);
    EXPECT_EQ(settings.GetSolver(), 0);
    settings.SetElementType(5);
    EXPECT_EQ(settings.GetElementType(), 0);

    settings.SetSolverFromName("Gaussian Elimination");
    EXPECT_EQ(settings.GetSolver(), 1);
    EXPECT_EQ(settings.GetSolverName(), "Gaussian Elimination");
    // Names match by exact case. The solver was 1 just before, so the 0 shows that an unmatched
    // name resets the choice and does not keep it.
    settings.SetSolverFromName("gaussian elimination");
    EXPECT_EQ(settings.GetSolver(), 0);
    settings.SetElementTypeFromName("Quadratic");
    EXPECT_EQ(settings.GetElementTypeName(), "Quadratic");
    settings.SetStressTypeFromName("Gravitational");
    EXPECT_EQ(settings.GetStressTypeName(), "Gravitational");
    settings.SetStressTypeFromName("gravitational");
    EXPECT_EQ(settings.GetStressTypeName(), "None");

    // Each contour code has two names: a short one for display and a registry name that adds the
    // prefix "Contour Data ". Codes just outside the table, 6299 and 6308, give an empty string.
    EXPECT_EQ(FieldStressContourName(6303), "Sigma One");
    EXPECT_EQ(FieldStressContourName(6308), "");
    EXPECT_EQ(ContourDataRegistryName(6307), "Contour Data Tau XY");
    EXPECT_EQ(ContourDataRegistryName(6299), "");
    EXPECT_EQ(ContourDataTypeFromName("Contour Data Sigma X"), 6305);
    // Only the full registry name is looked up, so the short display name counts as unknown and
    // falls to 6300.
    EXPECT_EQ(ContourDataTypeFromName("Sigma X"), 6300);
}

TEST(FieldStressSettings, ContoursNeedAFieldStress)
{
    CFieldStressSettings settings;
    // Choosing a contour type is not enough: contours need a stress type other than None and a
    // contour type other than None, and each is taken away in turn.
    settings.SetContourDataType(kContourDataSigmaOne);
    EXPECT_FALSE(settings.HasStressContours());
    settings.SetStressType(kStressTypeConstant);
    EXPECT_TRUE(settings.IsFieldStressOn());
    EXPECT_TRUE(settings.HasStressContours());
    settings.SetContourDataType(kContourDataNone);
    EXPECT_FALSE(settings.HasStressContours());
}

TEST(FieldStressSettings, CountsStayWithinTheAnalysisLimits)
{
    // Both counts stop at 100000, but the lower ends differ: elements may be 0, while at least 1
    // joint sample point is kept. So -5 becomes 0 elements and 1 sample point. The largest int
    // checks the upper clamp at the end of the type's range.
    const struct {
        int requested;
        int elements;
        int samplePoints;
    } rows[] = {{-5, 0, 1}, {0, 0, 1}, {50, 50, 50}, {100000, 100000, 100000}, {100001, 100000, 100000},
                {2147483647, 100000, 100000}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.requested);
        CFieldStressSettings settings;
        settings.SetNumElements(row.requested);
        settings.SetNumJointSamplePoints(row.requested);
        EXPECT_EQ(settings.GetNumElements(), row.elements);
        EXPECT_EQ(settings.GetNumJointSamplePoints(), row.samplePoints);
    }
}

TEST(FieldStressSettings, EqualityComparesEveryField)
{
    CFieldStressSettings a, b;
    EXPECT_TRUE(a.IsEqual(b));
    // Numbers compare exactly, with no tolerance, so a change in the seventh decimal counts as a
    // difference.
    b.SetMinorHorizontalRatio(1.0000001);
    EXPECT_FALSE(a.IsEqual(b));
    // Copying a back over b clears the ratio change, leaving the report flag as the only
    // difference.
    b = a;
    b.SetReportStressedFS(true);
    EXPECT_FALSE(a.IsEqual(b));
}

using FieldStressRegistryTest = SettingsRegistryTest;

TEST_F(FieldStressRegistryTest, AnalysisOptionsRoundTripButNotTheStresses)
{
    CFieldStressSettings saved;
    saved.SetYoungsModulus(12345.5);
    saved.SetPoissonRatio(0.3);
    saved.SetNumElements(250);
    saved.SetNumJointSamplePoints(40);
    saved.SetContourCount(8);
    saved.SetElementType(kElementTypeLinear);
    saved.SetSolver(kSolverGaussianElimination);
    saved.SetContourDataType(kContourDataShearStress);
    saved.SetApplyPressuresAsBoundaryConditions(false);
    saved.SetReportStressedFS(true);
    saved.SetStressType(kStressTypeConstant);
    saved.SetSigma1(77);
    saved.SaveToRegistry();
    // Choices are stored by name and not by code, so renaming an entry would orphan values already
    // saved. The modulus is stored as the 8 bytes of a double.
    EXPECT_EQ(Stored("\\Field Stresses", "ContourData")->Text(), "Contour Data Shear Stress");
    EXPECT_EQ(Stored("\\Field Stresses", "element_type")->Text(), "Linear");
    EXPECT_EQ(Stored("\\Field Stresses", "Youngs_modulus")->data.size(), 8u);

    CFieldStressSettings loaded;
    loaded.LoadFromRegistry();
    // The expected object is the saved one with its stresses put back to the built-in state: type
    // None and a Sigma1 of 100, not the 77 that was set before saving.
    CFieldStressSettings expected = saved;
    expected.SetStressType(kStressTypeNone);
    expected.SetSigma1(100);
    EXPECT_TRUE(loaded.IsEqual(expected));
}

TEST_F(FieldStressRegistryTest, StoredCountsAreClampedOnLoad)
{
    // As little-endian ints these bytes are -1 and 0x40000000, which is 1073741824. They fall
    // below and above the range, so the load must clamp as the setters do.
    Put("\\Field Stresses", "num_elements", RegistryValue::Binary({0xFF, 0xFF, 0xFF, 0xFF}));
    Put("\\Field Stresses", "num_joint_sample_points", RegistryValue::Binary({0x00, 0x00, 0x00, 0x40}));
    CFieldStressSettings loaded;
    loaded.LoadFromRegistry();
    EXPECT_EQ(loaded.GetNumElements(), 0) << "-1 never reaches the stress engine";
    EXPECT_EQ(loaded.GetNumJointSamplePoints(), 100000);

    Put("\\Field Stresses", "num_joint_sample_points", RegistryValue::Binary({0, 0, 0, 0}));
    loaded.LoadFromRegistry();
    EXPECT_EQ(loaded.GetNumJointSamplePoints(), 1);
}

// Earlier builds let the Advanced dialog store any positive Poisson's ratio
// as a default; a stored one the stress analysis cannot solve for would make
// every new model's stresses fail, so the load keeps the built-in 0.25.
TEST_F(FieldStressRegistryTest, AStoredPoissonRatioTheAnalysisCannotTakeKeepsTheDefault)
{
    struct Row {
        double stored;
        double loaded;
    };
    // The accepted range is open at both ends: 0.0 and 0.5 are refused, 1e-6 and 0.4999 pass. NaN
    // compares false with everything, so a check that only looked for values that are too small or
    // too large would let it through.
    const Row rows[] = {{0.7, 0.25},  {0.5, 0.25}, {0.0, 0.25}, {-0.1, 0.25},
                        {std::nan(""), 0.25}, {0.4999, 0.4999}, {1e-6, 1e-6}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        // The store lasts for the whole test, so each row overwrites the ratio saved by the row
        // before it.
        CFieldStressSettings saved;
        saved.SetPoissonRatio(row.stored);
        saved.SaveToRegistry();
        CFieldStressSettings loaded;
        loaded.LoadFromRegistry();
        EXPECT_EQ(loaded.GetPoissonRatio(), row.loaded);
    }
}

TEST_F(FieldStressRegistryTest, ContourDataNames)
{
    CFieldStressSettings loaded;
    loaded.SetContourDataType(kContourDataSigmaY);
    // This value creates the key, so the load really runs while ContourData is still missing. Its
    // eight zero bytes are the double 0.0, which the load refuses as a ratio.
    Put("\\Field Stresses", "Poisson_ratio", RegistryValue::Binary(std::vector<std::uint8_t>(8, 0)));
    loaded.LoadFromRegistry();
    EXPECT_EQ(loaded.GetContourDataType(), kContourDataSigmaY) << "a missing name keeps the type";

    Put("\\Field Stresses", "ContourData", RegistryValue::String("Contour Data Sigma X"));
    loaded.LoadFromRegistry();
    EXPECT_EQ(loaded.GetContourDataType(), kContourDataSigmaX);

    Put("\\Field Stresses", "ContourData", RegistryValue::String("Sigma X"));
    loaded.LoadFromRegistry();
    EXPECT_EQ(loaded.GetContourDataType(), kContourDataNone) << "an unknown name resets the type";

    Put("\\Field Stresses", "matrix_solution_technique", RegistryValue::String("LU"));
    // Set to the other solver first, so that the unknown name "LU" is seen to reset it.
    loaded.SetSolver(kSolverGaussianElimination);
    loaded.LoadFromRegistry();
    EXPECT_EQ(loaded.GetSolver(), kSolverBiConjugateGradient);
}

TEST_F(FieldStressRegistryTest, EmptyRegistryKeepsEverything)
{
    CFieldStressSettings loaded;
    // The values for unit system 3 differ from those of a new object, 10 against 100 for the
    // stresses, so a load that quietly restored the constructor's defaults would be caught.
    loaded.SetDefaults(3);
    loaded.LoadFromRegistry();
    CFieldStressSettings expected;
    expected.SetDefaults(3);
    EXPECT_TRUE(loaded.IsEqual(expected));
    EXPECT_FALSE(store.KeyExists(teskra::platform::Hive::CurrentUser, KeyOf("\\Field Stresses")));
}

} // namespace
