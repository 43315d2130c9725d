#pragma once

#include <array>

#include "model/joint_property.h"

// The number fields of the Joint Properties page, one row each: where the
// field shows, its label, its control, the range its value is checked
// against (also the field's name in the message), the property value it
// edits and the unit shown beside it.
enum class EJointFieldUnit { None, Degrees, Strength, Stress, Length };

struct SJointPropertyField {
  // A strength model code for the fields of that model's group, or one of
  // the two groups below.
  int group;
  const char* caption;
  int id;
  const char* range;  // null: any number
  double (CJointProperty::*get)() const;
  void (CJointProperty::*set)(double);
  EJointFieldUnit unit;
};

inline constexpr int kJointStructureGroup = -1;
inline constexpr int kWaterPressureGroup = -2;
inline constexpr int kStrengthModelCount = 5;
// The water pressure fields: the constant pressure and the elevation.
inline constexpr std::size_t kConstantPressureField = 18;
inline constexpr std::size_t kElevationField = 19;

inline constexpr std::array<SJointPropertyField, 20> kJointPropertyFields{{
    {kMohrCoulomb, "Phi:", 16518, "Friction Angle [0,90)", &CJointProperty::GetFrictionAngle,
     &CJointProperty::SetFrictionAngle, EJointFieldUnit::Degrees},
    {kMohrCoulomb, "Cohesion:", 16521, "Cohesion [0.0,inf)", &CJointProperty::GetCohesion,
     &CJointProperty::SetCohesion, EJointFieldUnit::Strength},
    {kMohrCoulomb, "Tensile Strength:", 16228, "Tensile Strength [0.0,inf)", &CJointProperty::GetTensileStrength,
     &CJointProperty::SetTensileStrength, EJointFieldUnit::Strength},
    {kBartonBandis, "JRC:", 16484, "JRC [0,inf)", &CJointProperty::GetJrc, &CJointProperty::SetJrc,
     EJointFieldUnit::None},
    {kBartonBandis, "JCS:", 16486, "JCS [0,inf)", &CJointProperty::GetJcs, &CJointProperty::SetJcs,
     EJointFieldUnit::Strength},
    {kBartonBandis, "Phi r:", 16489, "Basic Friction Angle [0,90)", &CJointProperty::GetPhiB,
     &CJointProperty::SetPhiB, EJointFieldUnit::Degrees},
    {kPowerCurve, "a:", 16511, nullptr, &CJointProperty::GetPowerA, &CJointProperty::SetPowerA,
     EJointFieldUnit::None},
    {kPowerCurve, "b:", 16513, nullptr, &CJointProperty::GetPowerB, &CJointProperty::SetPowerB,
     EJointFieldUnit::None},
    {kPowerCurve, "c:", 16515, nullptr, &CJointProperty::GetPowerC, &CJointProperty::SetPowerC,
     EJointFieldUnit::None},
    {kPowerCurve, "d:", 16039, nullptr, &CJointProperty::GetPowerD, &CJointProperty::SetPowerD,
     EJointFieldUnit::None},
    {kHoekBrown, "UCS:", 16493, "Intact Compressive Strength [0.0,inf)", &CJointProperty::GetHoekUcs,
     &CJointProperty::SetHoekUcs, EJointFieldUnit::Strength},
    {kHoekBrown, "m:", 16496, "Hoek-Brown m parameter [0.0,inf)", &CJointProperty::GetHoekM,
     &CJointProperty::SetHoekM, EJointFieldUnit::None},
    {kHoekBrown, "s:", 16498, "Hoek-Brown s parameter [0,1]", &CJointProperty::GetHoekS, &CJointProperty::SetHoekS,
     EJointFieldUnit::None},
    {kGeneralizedHoekBrown, "UCS:", 16501, "Intact Compressive Strength [0.0,inf)",
     &CJointProperty::GetGenHoekBrownUcs, &CJointProperty::SetGenHoekBrownUcs, EJointFieldUnit::Strength},
    {kGeneralizedHoekBrown, "mb:", 16504, "Hoek-Brown m parameter [0.0,inf)", &CJointProperty::GetGenHoekBrownMb,
     &CJointProperty::SetGenHoekBrownMb, EJointFieldUnit::None},
    {kGeneralizedHoekBrown, "s:", 16506, "Hoek-Brown s parameter [0,1]", &CJointProperty::GetGenHoekBrownS,
     &CJointProperty::SetGenHoekBrownS, EJointFieldUnit::None},
    {kGeneralizedHoekBrown, "a:", 16508, "Hoek-Brown a parameter (0,1)", &CJointProperty::GetGenHoekBrownA,
     &CJointProperty::SetGenHoekBrownA, EJointFieldUnit::None},
    {kJointStructureGroup, "Waviness:", 16470, "Joint Waviness [0.0,90)", &CJointProperty::GetWaviness,
     &CJointProperty::SetWaviness, EJointFieldUnit::Degrees},
    {kWaterPressureGroup, "Constant:", 16475, "Constant Water Pressure [0.0,inf)",
     &CJointProperty::GetConstantWaterPressure, &CJointProperty::SetConstantWaterPressure, EJointFieldUnit::Stress},
    {kWaterPressureGroup, "Elevation:", 16477, "Eleveation [0.0,inf)", &CJointProperty::GetGroundWaterElevation,
     &CJointProperty::SetGroundWaterElevation, EJointFieldUnit::Length},
}};
