/*
 * Holds a compile-time table that ties the number fields of a joint property to the getter and
 * setter behind each one, so that code can walk the rows instead of naming every property. A row's
 * group code says whether it belongs to one strength model or to a group that stands apart from
 * the models. The two water pressure rows can also be reached directly by index, so the table's
 * order and those index constants must change together.
 */
#pragma once

#include <array>

#include "document/model_value_ranges.h"
#include "model/joint_property.h"

// The number fields of the Joint Properties page, one row each: where the
// field shows, its label, its control, its name in the range message and
// the range its value is checked against (the model reader's, so a saved
// model opens again as it was), the property value it edits and the unit
// shown beside it.
enum class EJointFieldUnit { None, Degrees, Strength, Stress, Length };

// Rows are filled by position, so a member added or moved here changes what each initialiser in
// the table means.
struct SJointPropertyField {
  // A strength model code for the fields of that model's group, or one of
  // the two groups below.
  int group;
  // Not unique: "UCS:" and "s:" stand in both Hoek-Brown groups, so a row is told apart by its id
  // or group, not by its caption.
  const char* caption;
  int id;
  const char* name;
  SModelRange range;
  // Pointers to members, so one constant row serves any property object: (joint.*field.get)()
  // reads the value and (joint.*field.set)(value) writes it.
  double (CJointProperty::*get)() const;
  void (CJointProperty::*set)(double);
  EJointFieldUnit unit;
};

// Negative, to stay apart from strength model codes in the same member; a model code of -1 or -2
// would clash.
inline constexpr int kJointStructureGroup = -1;
inline constexpr int kWaterPressureGroup = -2;
inline constexpr int kStrengthModelCount = 5;
// The water pressure fields: the constant pressure and the elevation.
inline constexpr std::size_t kConstantPressureField = 18;
// Counted from zero: the model rows number 3 + 3 + 4 + 3 + 4 = 17 and take 0 to 16, waviness takes
// 17, which leaves 18 and 19 for water pressure.
inline constexpr std::size_t kElevationField = 19;

// The size is written out: an extra row fails to compile, but a missing one leaves a last entry
// with null getter and setter. A row inserted above the water pressure rows moves them, so the two
// index constants must move with it.
inline constexpr std::array<SJointPropertyField, 20> kJointPropertyFields{{
    {kMohrCoulomb, "Phi:", 16518, "Friction Angle", model_range::kAngleBelowRight, &CJointProperty::GetFrictionAngle,
     &CJointProperty::SetFrictionAngle, EJointFieldUnit::Degrees},
    {kMohrCoulomb, "Cohesion:", 16521, "Cohesion", model_range::kMagnitude, &CJointProperty::GetCohesion,
     &CJointProperty::SetCohesion, EJointFieldUnit::Strength},
    {kMohrCoulomb, "Tensile Strength:", 16228, "Tensile Strength", model_range::kMagnitude, &CJointProperty::GetTensileStrength,
     &CJointProperty::SetTensileStrength, EJointFieldUnit::Strength},
    {kBartonBandis, "JRC:", 16484, "JRC", model_range::kMagnitude, &CJointProperty::GetJrc, &CJointProperty::SetJrc,
     EJointFieldUnit::None},
    {kBartonBandis, "JCS:", 16486, "JCS", model_range::kMagnitude, &CJointProperty::GetJcs, &CJointProperty::SetJcs,
     EJointFieldUnit::Strength},
    {kBartonBandis, "Phi r:", 16489, "Basic Friction Angle", model_range::kAngleBelowRight, &CJointProperty::GetPhiB,
     &CJointProperty::SetPhiB, EJointFieldUnit::Degrees},
    {kPowerCurve, "a:", 16511, "Power curve a", model_range::kSignedMagnitude, &CJointProperty::GetPowerA, &CJointProperty::SetPowerA,
     EJointFieldUnit::None},
    {kPowerCurve, "b:", 16513, "Power curve b", model_range::kSignedMagnitude, &CJointProperty::GetPowerB, &CJointProperty::SetPowerB,
     EJointFieldUnit::None},
    {kPowerCurve, "c:", 16515, "Power curve c", model_range::kSignedMagnitude, &CJointProperty::GetPowerC, &CJointProperty::SetPowerC,
     EJointFieldUnit::None},
    {kPowerCurve, "d:", 16039, "Power curve d", model_range::kSignedMagnitude, &CJointProperty::GetPowerD, &CJointProperty::SetPowerD,
     EJointFieldUnit::None},
    {kHoekBrown, "UCS:", 16493, "Intact Compressive Strength", model_range::kMagnitude, &CJointProperty::GetHoekUcs,
     &CJointProperty::SetHoekUcs, EJointFieldUnit::Strength},
    {kHoekBrown, "m:", 16496, "Hoek-Brown m parameter", model_range::kMagnitude, &CJointProperty::GetHoekM,
     &CJointProperty::SetHoekM, EJointFieldUnit::None},
    {kHoekBrown, "s:", 16498, "Hoek-Brown s parameter", model_range::kUnitFraction, &CJointProperty::GetHoekS, &CJointProperty::SetHoekS,
     EJointFieldUnit::None},
    {kGeneralizedHoekBrown, "UCS:", 16501, "Intact Compressive Strength", model_range::kMagnitude,
     &CJointProperty::GetGenHoekBrownUcs, &CJointProperty::SetGenHoekBrownUcs, EJointFieldUnit::Strength},
    {kGeneralizedHoekBrown, "mb:", 16504, "Hoek-Brown m parameter", model_range::kMagnitude, &CJointProperty::GetGenHoekBrownMb,
     &CJointProperty::SetGenHoekBrownMb, EJointFieldUnit::None},
    {kGeneralizedHoekBrown, "s:", 16506, "Hoek-Brown s parameter", model_range::kUnitFraction, &CJointProperty::GetGenHoekBrownS,
     &CJointProperty::SetGenHoekBrownS, EJointFieldUnit::None},
    {kGeneralizedHoekBrown, "a:", 16508, "Hoek-Brown a parameter", model_range::kOpenUnitFraction, &CJointProperty::GetGenHoekBrownA,
     &CJointProperty::SetGenHoekBrownA, EJointFieldUnit::None},
    {kJointStructureGroup, "Waviness:", 16470, "Joint Waviness", model_range::kAngleBelowRight, &CJointProperty::GetWaviness,
     &CJointProperty::SetWaviness, EJointFieldUnit::Degrees},
    {kWaterPressureGroup, "Constant:", 16475, "Constant Water Pressure", model_range::kMagnitude,
     &CJointProperty::GetConstantWaterPressure, &CJointProperty::SetConstantWaterPressure, EJointFieldUnit::Stress},
    {kWaterPressureGroup, "Elevation:", 16477, "Elevation", model_range::kLength, &CJointProperty::GetGroundWaterElevation,
     &CJointProperty::SetGroundWaterElevation, EJointFieldUnit::Length},
}};
