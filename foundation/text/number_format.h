#pragma once

#include <string>

struct CPoint3D;

// Numbers as the program prints them in reports, labels and data tips. They
// always use a '.' as the decimal point, whatever the locale. The number of
// decimals comes in as an integer and is clamped: a printf format is never
// built from text out of a file, the registry or the user.

inline constexpr int kMaxDecimals = 15;

// "%.Nf" with N clamped to 0..15 (a negative N gives 0).
std::string MakeFixedFormat(int decimals);
// The value printed with one of our own double formats (MakeFixedFormat,
// "%g", "%.3e"...). A format that is not a single double conversion prints
// the value with "%g" instead of reaching printf.
std::string FormatDouble(const std::string& format, double value);
// "%.Nf" as above; from 1e15 on, where the fixed form would show digits a
// double does not hold, the exponent form with N decimals ("5.78e+279").
std::string FormatNumber(int decimals, double value);
// A printed number whose digits are all zero loses its minus sign: a value
// just below zero reads "0.00", not "-0.00".
std::string WithoutNegativeZero(std::string text);
// label + the number + unit (unit may be null); no "-0.00".
std::string FormatLabelledNumber(int decimals, double value, const std::string& label, const char* unit);
// The three coordinates, each with the format, joined by ", "; no "-0.00".
std::string FormatTriple(const std::string& format, const CPoint3D& point);
// decimals -1 (or below): "%g". Otherwise fixed with that many decimals, or
// the exponent form when "%g" would use one; trim drops trailing zeros and a
// trailing point of the mantissa.
std::string FormatNumberSmart(double value, int decimals, bool trim);

// The folder of a file path up to and including its last '/'; empty when
// there is none.
std::string FolderOfPath(const std::string& path);
// The folder of the running program with its trailing '/'; empty when the
// program's path cannot be read.
std::string GetProgramFolder();
