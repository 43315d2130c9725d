/*
 * Converts numbers to and from text with to_chars and from_chars, which ignore the locale. For
 * parsing, ParseLeading skips blanks and calls ParseDoubleAt or ParseInt64At, which handle sign
 * and hex prefix themselves and leave the digits to from_chars; ParseWhole adds that only blanks
 * may follow. For printf-style output, ReadConversion takes the specification apart, FormatDouble
 * writes the digits, and ApplySignAndWidth adds sign and padding. Refused input gives an empty
 * optional.
 */
#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale.h>
#include <stdlib.h>
#include <system_error>

namespace teskra::platform {

namespace {

constexpr int kDefaultPrecision = 6;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return pos;
}

bool StartsWithHexPrefix(std::string_view text) {
  return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

std::chars_format ToCharsFormat(FloatStyle style) {
  switch (style) {
    case FloatStyle::Fixed: return std::chars_format::fixed;
    case FloatStyle::Scientific: return std::chars_format::scientific;
    case FloatStyle::General: break;
  }
  return std::chars_format::general;
}

// from_chars reports both overflow and underflow as out of range; strtod in the
// "C" locale tells them apart, and an underflow is an ordinary (tiny) number.
double StrtodInCLocale(std::string_view digits) {
  // Created once, on first use, and kept for the life of the program.
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  // strtod_l needs a terminating zero, which a string_view does not promise.
  const std::string copy(digits);
  return strtod_l(copy.c_str(), nullptr, c_locale);
}

struct Sign {
  bool negative = false;
  std::size_t length = 0;
};

// One optional sign; from_chars itself takes only "-", and never a second sign.
std::optional<Sign> ReadSign(std::string_view text) {
  Sign sign;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    sign.negative = text[0] == '-';
    sign.length = 1;
  }
  const std::string_view rest = text.substr(sign.length);
  // After a skipped "+", from_chars would still take the "-" of "+-5", so a second sign is refused
  // here.
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) return std::nullopt;
  return sign;
}

std::optional<LeadingNumber<double>> ParseDoubleAt(std::string_view text, NumberParseOptions options) {
  const auto sign = ReadSign(text);
  if (!sign) return std::nullopt;
  std::string_view digits = text.substr(sign->length);
  std::size_t prefix = sign->length;
  std::chars_format format = std::chars_format::general;
  if (StartsWithHexPrefix(digits)) {
    // Without the option "0x10" is refused outright, not read as a 0 followed by other text.
    if (!options.allow_hex) return std::nullopt;
    // from_chars does not take the "0x" itself. When nothing follows the prefix, it finds no
    // number and the text is refused.
    digits.remove_prefix(2);
    prefix += 2;
    format = std::chars_format::hex;
  }
  double magnitude = 0.0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, format);
  if (error == std::errc::invalid_argument) return std::nullopt;
  const std::size_t used = static_cast<std::size_t>(end - digits.data());
  if (error == std::errc::result_out_of_range) {
    // Passes the number without its sign but with any "0x", so that strtod sees the same base.
    // "1e999" becomes infinity and needs allow_overflow; "1e-400" becomes 0 and is accepted.
    magnitude = StrtodInCLocale(text.substr(sign->length, prefix - sign->length + used));
    if (std::isinf(magnitude) && !options.allow_overflow) return std::nullopt;
  } else if (!std::isfinite(magnitude) && !options.allow_inf_nan) {
    // No overflow here: from_chars also reads the words "inf" and "nan", which need their own
    // option.
    return std::nullopt;
  }
  // The length covers sign and prefix: "-0x1p3" has a prefix of 3 and 3 characters used, giving -8
  // with length 6.
  return LeadingNumber<double>{sign->negative ? -magnitude : magnitude, prefix + used};
}

std::optional<LeadingNumber<std::int64_t>> ParseInt64At(std::string_view text, NumberParseOptions options) {
  const auto sign = ReadSign(text);
  if (!sign) return std::nullopt;
  std::string_view digits = text.substr(sign->length);
  std::size_t prefix = sign->length;
  int base = 10;
  if (StartsWithHexPrefix(digits)) {
    if (!options.allow_hex) return std::nullopt;
    digits.remove_prefix(2);
    prefix += 2;
    base = 16;
  }
  // Read the magnitude unsigned so that the most negative value has room.
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
  if (error == std::errc::invalid_argument) return std::nullopt;
  // Even when the value is out of range, end lies behind the whole run of digits, so the length
  // stays right for a clamped number.
  const std::size_t used = static_cast<std::size_t>(end - digits.data());
  constexpr std::uint64_t kMaxPositive = std::numeric_limits<std::int64_t>::max();
  // The negative side reaches one further: 9223372036854775808 is allowed after a minus sign, but
  // overflows without one.
  const std::uint64_t limit = sign->negative ? kMaxPositive + 1 : kMaxPositive;
  const bool overflow = error == std::errc::result_out_of_range || magnitude > limit;
  if (overflow && !options.allow_overflow) return std::nullopt;
  std::int64_t value = 0;
  if (overflow) {
    // With allow_overflow the value stops at the nearest end of the range instead of wrapping.
    value = sign->negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  } else if (sign->negative) {
    // The magnitude of the minimum does not fit in an int64_t, so it cannot be cast first and
    // negated afterwards.
    value = magnitude == kMaxPositive + 1 ? std::numeric_limits<std::int64_t>::min()
                                          : -static_cast<std::int64_t>(magnitude);
  } else {
    value = static_cast<std::int64_t>(magnitude);
  }
  return LeadingNumber<std::int64_t>{value, prefix + used};
}

// Runs a parser after the leading blanks and shifts its length to count them.
template <typename T, typename Parser>
std::optional<LeadingNumber<T>> ParseLeading(std::string_view text, Parser parse) {
  // In "  42 km" the number starts at 2 and is 2 long, so the reported length is 4, counted from
  // the start of the text.
  const std::size_t start = SkipBlanks(text, 0);
  auto number = parse(text.substr(start));
  if (number) number->length += start;
  return number;
}

template <typename T, typename Parser>
std::optional<T> ParseWhole(std::string_view text, Parser parse) {
  const auto number = ParseLeading<T>(text, parse);
  // "42 " passes, while "42 km" fails: the blanks after the number end at position 3 of 5.
  if (!number || SkipBlanks(text, number->length) != text.size()) return std::nullopt;
  return number->value;
}

struct Conversion {
  bool left_justify = false;
  bool plus_sign = false;
  bool blank_sign = false;
  bool zero_pad = false;
  std::size_t width = 0;
  // Negative means that none was given; FormatDouble then uses its default of 6.
  int precision = -1;
  FloatStyle style = FloatStyle::General;
  bool upper_case = false;
};

std::optional<std::size_t> ReadCount(std::string_view text, std::size_t& pos) {
  std::size_t count = 0;
  const auto [end, error] = std::from_chars(text.data() + pos, text.data() + text.size(), count);
  // Too many digits for a size_t end here as well, and pos stays where it was.
  if (error != std::errc{}) return std::nullopt;
  pos = static_cast<std::size_t>(end - text.data());
  return count;
}

bool ReadFlags(std::string_view text, std::size_t& pos, Conversion& conversion) {
  for (; pos < text.size(); ++pos) {
    switch (text[pos]) {
      case '-': conversion.left_justify = true; break;
      case '+': conversion.plus_sign = true; break;
      case ' ': conversion.blank_sign = true; break;
      // Zeros before the width are taken as flags, which is why a width can only begin with 1 to
      // 9.
      case '0': conversion.zero_pad = true; break;
      default: return true;
    }
  }
  return true;
}

bool ReadStyle(char letter, Conversion& conversion) {
  // Setting bit 0x20 turns an ASCII capital into its small letter: 'F' (0x46) becomes 'f' (0x66).
  const char lower = static_cast<char>(letter | 0x20);
  conversion.upper_case = letter != lower;
  switch (lower) {
    case 'f': conversion.style = FloatStyle::Fixed; return true;
    case 'e': conversion.style = FloatStyle::Scientific; return true;
    case 'g': conversion.style = FloatStyle::General; return true;
    default: return false;
  }
}

// "%08.3lf" gives zero padding, width 8, precision 3 and fixed style; the "l" is skipped, as it
// changes nothing for a double. Width and precision may each be at most 1000.
std::optional<Conversion> ReadConversion(std::string_view text) {
  Conversion conversion;
  if (text.empty() || text[0] != '%') return std::nullopt;
  std::size_t pos = 1;
  ReadFlags(text, pos, conversion);
  if (pos < text.size() && text[pos] >= '1' && text[pos] <= '9') {
    const auto width = ReadCount(text, pos);
    if (!width || *width > 1000) return std::nullopt;
    conversion.width = *width;
  }
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    const bool has_digits = pos < text.size() && text[pos] >= '0' && text[pos] <= '9';
    // A point without digits means precision 0, as in printf.
    const auto precision = has_digits ? ReadCount(text, pos) : std::optional<std::size_t>{0};
    if (!precision || *precision > 1000) return std::nullopt;
    conversion.precision = static_cast<int>(*precision);
  }
  if (pos < text.size() && text[pos] == 'l') ++pos;
  // Exactly one character, the style letter, must remain. The length test comes first, so "%5" is
  // refused before text[pos] would be read past the end.
  if (pos + 1 != text.size() || !ReadStyle(text[pos], conversion)) return std::nullopt;
  return conversion;
}

std::string ApplySignAndWidth(std::string_view digits, const Conversion& conversion, bool finite) {
  std::string body;
  if (digits.empty() || digits[0] != '-') {
    // Negative numbers bring their own "-". Of the two flags for the rest, plus wins over blank.
    if (conversion.plus_sign) body = "+";
    else if (conversion.blank_sign) body = " ";
  }
  body += digits;
  if (body.size() >= conversion.width) return body;
  const std::size_t missing = conversion.width - body.size();
  // Checked before zero padding, so "-" overrides "0".
  if (conversion.left_justify) return body + std::string(missing, ' ');
  if (conversion.zero_pad && finite) {
    const bool has_sign = body[0] == '-' || body[0] == '+' || body[0] == ' ';
    // Zeros go between sign and digits: "-3.5" at width 8 lacks 4 characters and becomes
    // "-00003.5". Infinity and NaN are padded with blanks instead.
    body.insert(has_sign ? 1 : 0, missing, '0');
    return body;
  }
  return std::string(missing, ' ') + body;
}

}  // namespace

std::string FormatDouble(double value) {
  char buffer[64];
  // Without a precision, to_chars writes the shortest text that reads back as the same double,
  // such as "0.1"; 24 characters are enough for it.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string FormatDouble(double value, FloatStyle style, int precision) {
  if (precision < 0) precision = kDefaultPrecision;
  char buffer[64];
  const auto format = ToCharsFormat(style);
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  if (result.ec == std::errc{}) return std::string(buffer, result.ptr);
  // Only long forms get here; the longest fixed text of a double has 309 integer digits.
  std::string text(static_cast<std::size_t>(precision) + 330, '\0');
  // The 330 spare characters cover the integer digits, sign, point and exponent: the lowest double
  // at precision 2 takes 309 + 1 + 1 + 2 = 313 of 332.
  const auto long_result = std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
  text.resize(static_cast<std::size_t>(long_result.ptr - text.data()));
  return text;
}

std::string FormatInt(std::int64_t value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// For "%+08.2f" and 3.14159 the digits are "3.14", the sign makes "+3.14", and three zeros fill it
// to "+0003.14".
std::optional<std::string> FormatWithConversion(std::string_view conversion_text, double value) {
  const auto conversion = ReadConversion(conversion_text);
  if (!conversion) return std::nullopt;
  std::string body = FormatDouble(value, conversion->style, conversion->precision);
  if (conversion->upper_case) {
    // Capitals apply to the exponent letter and to "inf" and "nan": "1.5e+10" becomes "1.5E+10".
    std::transform(body.begin(), body.end(), body.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
  }
  return ApplySignAndWidth(body, *conversion, std::isfinite(value));
}

std::optional<double> ParseDouble(std::string_view text, NumberParseOptions options) {
  return ParseWhole<double>(text, [options](std::string_view t) { return ParseDoubleAt(t, options); });
}

std::optional<std::int64_t> ParseInt64(std::string_view text, NumberParseOptions options) {
  return ParseWhole<std::int64_t>(text, [options](std::string_view t) { return ParseInt64At(t, options); });
}

std::optional<int> ParseInt(std::string_view text, NumberParseOptions options) {
  const auto value = ParseInt64(text, options);
  if (!value) return std::nullopt;
  constexpr std::int64_t kMin = std::numeric_limits<int>::min();
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  if (*value < kMin || *value > kMax) {
    if (!options.allow_overflow) return std::nullopt;
    // ParseInt64 has already clamped to 64 bits; this narrows further, so with a 32-bit int
    // "3000000000" gives 2147483647.
    return static_cast<int>(std::clamp(*value, kMin, kMax));
  }
  return static_cast<int>(*value);
}

std::optional<LeadingNumber<double>> ParseLeadingDouble(std::string_view text, NumberParseOptions options) {
  return ParseLeading<double>(text, [options](std::string_view t) { return ParseDoubleAt(t, options); });
}

// Text after the number is left to the caller: "0x1F;" with allow_hex gives 31 and length 4.
std::optional<LeadingNumber<std::int64_t>> ParseLeadingInt64(std::string_view text, NumberParseOptions options) {
  return ParseLeading<std::int64_t>(text, [options](std::string_view t) { return ParseInt64At(t, options); });
}

}  // namespace teskra::platform
