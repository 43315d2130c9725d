#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/geometry/point2d.h"
#include "foundation/geometry/point3d.h"

// The value of a key in a model-file line and the rules that turn it into a
// number. Every parser returns the field's current value when the value is
// missing, empty or not a number, so a bad value never changes a field.

// The trimmed text after the first "key:" in the line (case counts), or the
// default when there is none or it is empty.
std::string GetModelValueText(std::string_view line, std::string_view key, std::string_view defaultText = {});

// The leading number of a value text ("3.009 beta" reads 3.009). Infinities,
// NaN, hexadecimal forms and values beyond the range of a double are not
// numbers; neither is a zero written without a leading digit 0 ("-0", ".0").
std::optional<double> ParseModelReal(std::string_view valueText);
// The leading whole number ("12.7" reads 12), within the range of an int.
std::optional<int> ParseModelInt(std::string_view valueText);
// True when nothing but blanks follows the leading number that the parsers
// above take: "2,7" reads as 2, and the reader says so.
bool IsWholeModelReal(std::string_view valueText);
bool IsWholeModelInt(std::string_view valueText);
// Text beginning "yes" or "no" in any letter case, else an integer (non-zero true).
std::optional<bool> ParseModelFlag(std::string_view valueText);
// "x,y" with blanks allowed before each number.
std::optional<CPoint2D> ParseModelPoint2D(std::string_view valueText);
// True when nothing but blanks follows the two numbers ParseModelPoint2D
// takes: "2,5; 3" reads as (2, 5), and the reader says so.
bool IsWholeModelPoint2D(std::string_view valueText);
std::optional<CPoint3D> ParseModelPoint3D(std::string_view valueText);

double ReadModelDouble(std::string_view line, std::string_view key, double current);
int ReadModelInt(std::string_view line, std::string_view key, int current);
bool ReadModelBool(std::string_view line, std::string_view key, bool current);
CPoint2D ReadModelPoint2D(std::string_view line, std::string_view key, const CPoint2D& current);
CPoint3D ReadModelPoint3D(std::string_view line, std::string_view key, const CPoint3D& current);
