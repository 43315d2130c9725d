#pragma once

#include <string>
#include <string_view>

// Numbers as the user types them into an edit and as edits show them. Every
// dialog, the side bar and the grids read a typed value with ParseDouble, so a
// value is accepted or refused alike everywhere. Both ignore the locale.

// The whole text must be one finite decimal number, with blanks or tabs around
// it allowed. A number that reads as zero passes only when its first character
// is '0': an empty text, ".0", "+0" and "-0" are refused. "inf", "nan",
// hexadecimal forms and numbers too large for a double are refused too. On
// failure the value is left as it was.
bool ParseDouble(std::string_view text, double& value);

// The text an edit shows for a value: 15 significant digits, as "%.15g" writes
// them ("0.1", "0.333333333333333", "1e+20").
std::string FormatEditDouble(double value);
