#pragma once
// Numbers as text for files, the registry and the clipboard. Every function here
// ignores the process locale: "0.981" is written and read the same way under a
// comma-decimal locale, which Qt installs from the environment on Linux.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace teskra::platform {

// -- Formatting

// The shortest text that reads back to exactly the same double ("0.981", "1e+21").
std::string FormatDouble(double value);

enum class FloatStyle { Fixed, Scientific, General };

// As printf's "%.*f", "%.*e" and "%.*g" in the "C" locale. A negative precision
// means printf's default of 6.
std::string FormatDouble(double value, FloatStyle style, int precision);

std::string FormatInt(std::int64_t value);

// One printf conversion for a double, such as "%.3f", "%8.2e", "%-10g", "%+.15g"
// or "%lg": flags "-+ 0", a width, a precision and one of f F e E g G (an "l"
// before it is allowed). Anything else, including text around the conversion and
// a "*" width, gives nullopt, so a format taken from outside can never reach printf.
std::optional<std::string> FormatWithConversion(std::string_view conversion, double value);

// -- Parsing

struct NumberParseOptions {
  bool allow_inf_nan = false;   // accept "inf", "infinity" and "nan"
  bool allow_hex = false;       // accept "0x1.8p3" and "0x1A"
  bool allow_overflow = false;  // out-of-range values become +-infinity (doubles) instead of failing
};

// Reads the whole text as one number; ASCII blanks around it and a leading "+"
// are allowed. Fails on anything else: empty text, trailing characters, a comma
// decimal separator, and (unless asked for) infinities, NaN, hex forms and
// overflow. A value too small for a double reads as zero, as strtod does.
std::optional<double> ParseDouble(std::string_view text, NumberParseOptions options = {});
std::optional<std::int64_t> ParseInt64(std::string_view text, NumberParseOptions options = {});
std::optional<int> ParseInt(std::string_view text, NumberParseOptions options = {});

// A number at the start of a text followed by anything (leading blanks skipped):
// "3.009 beta" reads 3.009 with length 5 counted from the start of the text.
template <typename T>
struct LeadingNumber {
  T value;
  std::size_t length;  // characters used from the start of the text, blanks included
};

std::optional<LeadingNumber<double>> ParseLeadingDouble(std::string_view text,
                                                        NumberParseOptions options = {});
std::optional<LeadingNumber<std::int64_t>> ParseLeadingInt64(std::string_view text,
                                                             NumberParseOptions options = {});

}  // namespace teskra::platform
