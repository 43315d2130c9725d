#pragma once

#include <string>

// Quantities the 3D view can contour on the wedge faces.
inline constexpr int kContourDataNone = 6300;
inline constexpr int kContourDataNormalStress = 6301;
inline constexpr int kContourDataShearStress = 6302;
inline constexpr int kContourDataSigmaOne = 6303;
inline constexpr int kContourDataSigmaThree = 6304;
inline constexpr int kContourDataSigmaX = 6305;
inline constexpr int kContourDataSigmaY = 6306;
inline constexpr int kContourDataTauXY = 6307;

// Display name of a contour data code, empty outside 6300-6307.
std::string FieldStressContourName(int code);
// Registry name ("Contour Data Sigma X"), empty outside 6300-6307.
std::string ContourDataRegistryName(int code);
// The code whose registry name equals the text exactly, 6300 when none does.
int ContourDataTypeFromName(const std::string& text);
