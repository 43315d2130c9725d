#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// The C library's "%g" texts of a value, the reference a field's number text
// is held to: written apart from the program's own number text.

// "%.*g" with `digits` significant digits.
inline std::string PrintfG(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

// The fewest significant digits, 1 to 15, whose "%.*g" text is `text`; 0
// when none gives it.
inline int DigitsOf(const std::string& text, double value) {
  for (int digits = 1; digits <= 15; ++digits) {
    if (PrintfG(value, digits) == text) return digits;
  }
  return 0;
}

// The value rounded to `digits` significant digits, as the C library rounds
// a decimal mantissa ("%.*e" with digits - 1 after the point).
inline double Rounded(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
  return std::strtod(text, nullptr);
}
