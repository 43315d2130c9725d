/*
 * Checks that numbers turn into text, and text into numbers, with a decimal point whatever locale
 * the process uses. The fixture's test runs under a comma-decimal locale, and its teardown puts
 * "C" back so that the plain tests can compare with printf's usual results. Formatting is tried in
 * shortest form, by style and precision, and through printf-like conversion strings; parsing is
 * tried on whole texts, on leading numbers and at the integer limits. Refused input shows as
 * nullopt.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace teskra::platform {
namespace {

// Switches the whole process to a comma-decimal locale for one test, as Qt does
// from the environment, and puts "C" back afterwards.
class CommaDecimalLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // A missing locale must fail the test: skipping would hide that nothing was checked.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "de_DE.UTF-8 is not installed; run scripts/install-deps";
    // Setting the locale is not enough: printing 0.981 proves that the comma is in force, as
    // otherwise the test could pass without having met one.
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.3f", 0.981);
    ASSERT_STREQ(printed, "0,981") << "the locale does not use a decimal comma";
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaDecimalLocale, NumbersKeepTheDecimalPoint) {
  EXPECT_EQ(FormatDouble(0.981), "0.981");
  EXPECT_EQ(FormatDouble(0.981, FloatStyle::Fixed, 3), "0.981");
  EXPECT_EQ(FormatDouble(1234.5, FloatStyle::General, 6), "1234.5");
  EXPECT_EQ(FormatWithConversion("%.2e", 0.981), "9.81e-01");
  EXPECT_EQ(ParseDouble("0.981"), 0.981);
  EXPECT_EQ(ParseLeadingDouble("3.009 beta")->value, 3.009);
  // The comma stays refused even while the C library itself would read it as the decimal sign.
  EXPECT_EQ(ParseDouble("0,981"), std::nullopt);
  EXPECT_EQ(FormatInt(-1234567), "-1234567");
}

TEST(NumberText, ShortestFormReadsBackExactly) {
  // These include the ends of the double range, a fraction without an exact binary form (1/3) and
  // a negative zero, where a formatter with too few digits or a lost sign would show.
  const double values[] = {0.981, 0.1, 1.0 / 3.0, -2.5e-300, 1e21, 123456789.125, DBL_MAX, -0.0,
                           std::numeric_limits<double>::denorm_min()};
  for (const double value : values) {
    const std::string text = FormatDouble(value);
    SCOPED_TRACE(text);
    const auto back = ParseDouble(text);
    ASSERT_TRUE(back.has_value());
    // -0.0 == 0.0 holds, so the comparison of values alone would miss a lost sign.
    EXPECT_EQ(std::signbit(*back), std::signbit(value));
    EXPECT_EQ(*back, value);
  }
  EXPECT_EQ(FormatDouble(0.981), "0.981");
  EXPECT_EQ(FormatDouble(100.0), "100");
}

struct StyleCase {
  double value;
  FloatStyle style;
  int precision;
  const char* expected;
};

TEST(NumberText, StylesMatchPrintfInTheCLocale) {
  // 2.5 is an exact tie and goes to the even 2, while -0.0004 keeps its sign though its printed
  // digits are all zero. General style turns to an exponent once that exponent reaches the
  // precision: 1e6 with precision 6 gives 1e+06. 0.1 + 0.2 looks like 0.3 at 15 digits and shows
  // its stored error at 17.
  const StyleCase cases[] = {
      {0.981, FloatStyle::Fixed, 1, "1.0"},        {2.5, FloatStyle::Fixed, 0, "2"},
      {-0.0004, FloatStyle::Fixed, 3, "-0.000"},   {1234.5678, FloatStyle::Scientific, 2, "1.23e+03"},
      {0.000123, FloatStyle::General, 6, "0.000123"}, {1e6, FloatStyle::General, 6, "1e+06"},
      {100000.0, FloatStyle::General, -1, "100000"},  {0.1 + 0.2, FloatStyle::General, 15, "0.3"},
      {0.1 + 0.2, FloatStyle::General, 17, "0.30000000000000004"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.expected);
    EXPECT_EQ(FormatDouble(row.value, row.style, row.precision), row.expected);
  }
  // 301 digits before the point, the point and two decimals make 304 characters, so the text must
  // not be cut to a short buffer.
  EXPECT_EQ(FormatDouble(1e300, FloatStyle::Fixed, 2).size(), 304u);
}

TEST(NumberText, ConversionsFollowPrintfFlagsWidthAndPrecision) {
  // Zero filling goes between sign and digits: -3.14 has five characters, so "%08.2f" adds three
  // zeros and gives -0003.14. A point without digits, as in "%.f", means precision 0.
  const struct {
    const char* conversion;
    double value;
    const char* expected;
  } cases[] = {
      {"%.3f", 0.9814, "0.981"},   {"%8.2f", -3.14159, "   -3.14"}, {"%-8.1f|", 2.0, ""},
      {"%08.2f", -3.14159, "-0003.14"}, {"%+g", 5.0, "+5"},      {"% .1f", 5.0, " 5.0"},
      {"%lg", 0.000012, "1.2e-05"},  {"%.15g", 0.1, "0.1"},       {"%E", 1234.5, "1.234500E+03"},
      {"%G", 1e-10, "1E-10"},        {"%.f", 2.5, "2"},           {"%5.1f", INFINITY, "  inf"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.conversion);
    const auto text = FormatWithConversion(row.conversion, row.value);
    // An empty expected text stands for a refusal; the row with a bar after its conversion uses
    // it, as text around the conversion is not accepted.
    if (*row.expected == '\0') {
      EXPECT_EQ(text, std::nullopt);
    } else {
      EXPECT_EQ(text, row.expected);
    }
  }
}

TEST(NumberText, ConversionsFromOutsideNeverReachPrintf) {
  // With a single double to pass, "%s" or "%n" would make printf take it for a pointer, and "%*f"
  // would ask for a width that was never given. "%.2000f" is valid for printf but still refused.
  for (const char* bad : {"%s", "%n", "%d", "%*f", "%.*f", "abc %f", "%f %f", "%", "", "%#g", "%.2000f"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(FormatWithConversion(bad, 1.0), std::nullopt);
  }
}

TEST(NumberText, ParsingAcceptsPlainDecimalNumbers) {
  // Too small is not an error: 1e-400 underflows to 0, whereas the too large 1e400 is refused in
  // the next test.
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"0.981", 0.981}, {"  -12.5\t", -12.5}, {"+7", 7.0}, {"1e3", 1000.0}, {".5", 0.5},
      {"5.", 5.0},      {"-0", -0.0},        {"1e-400", 0.0}, {"2.5E-3", 0.0025},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(ParseDouble(row.text), row.expected);
  }
}

TEST(NumberText, ParsingRefusesWhatIsNotOnePlainNumber) {
  // The last entry is a digit three from another script: only ASCII digits count. An exponent mark
  // without digits makes the whole text fail instead of being ignored.
  for (const char* bad : {"", "   ", "inf", "-infinity", "nan", "NaN", "0x1A", "0x1p3", "1e400", "-1e999",
                          "1,5", "1.5.2", "1e", "--3", "+-3", "+", "3 apples", "٣"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ParseDouble(bad), std::nullopt);
  }
}

TEST(NumberText, ParsingAcceptsSpecialFormsWhenAsked) {
  // The options add up on one object, so each later check also runs with those switched on before
  // it.
  NumberParseOptions options;
  options.allow_inf_nan = true;
  EXPECT_EQ(ParseDouble("-inf", options), -INFINITY);
  EXPECT_TRUE(std::isnan(*ParseDouble("nan", options)));
  options.allow_hex = true;
  // Hexadecimal 1.8 is 1.5, and p3 multiplies it by 2 to the power 3, which gives 12.
  EXPECT_EQ(ParseDouble("0x1.8p3", options), 12.0);
  EXPECT_EQ(ParseDouble("-0x10", options), -16.0);
  EXPECT_EQ(ParseInt64("0x1A", options), 26);
  options.allow_overflow = true;
  EXPECT_EQ(ParseDouble("1e400", options), INFINITY);
  EXPECT_EQ(ParseDouble("-1e400", options), -INFINITY);
  // With overflow allowed, integers stop at the nearest limit of their type, while doubles become
  // infinite.
  EXPECT_EQ(ParseInt("99999999999", options), std::numeric_limits<int>::max());
  EXPECT_EQ(ParseInt64("-99999999999999999999", options), std::numeric_limits<std::int64_t>::min());
}

TEST(NumberText, IntegersRefuseOverflowAndFractions) {
  EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  // One above the largest value: refused, neither wrapped round nor held at the limit.
  EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
  EXPECT_EQ(ParseInt("2147483647"), 2147483647);
  EXPECT_EQ(ParseInt("2147483648"), std::nullopt);
  EXPECT_EQ(ParseInt(" -42 "), -42);
  EXPECT_EQ(ParseInt("+42"), 42);
  for (const char* bad : {"4.2", "1e3", "0x10", "", "- 4", "12abc"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ParseInt(bad), std::nullopt);
  }
}

TEST(NumberText, LeadingNumberStopsAtTheFirstCharacterThatIsNotPartOfIt) {
  const auto version = ParseLeadingDouble("3.009 beta");
  ASSERT_TRUE(version.has_value());
  EXPECT_EQ(version->value, 3.009);
  EXPECT_EQ(version->length, 5u);
  const auto padded = ParseLeadingDouble("  -2.5e2xyz");
  ASSERT_TRUE(padded.has_value());
  EXPECT_EQ(padded->value, -250.0);
  // The length counts the skipped spaces too: two spaces and the six characters of -2.5e2 make 8,
  // so a caller can go on reading from there.
  EXPECT_EQ(padded->length, 8u);
  const auto count = ParseLeadingInt64("12 joints");
  ASSERT_TRUE(count.has_value());
  EXPECT_EQ(count->value, 12);
  EXPECT_EQ(count->length, 2u);
  EXPECT_EQ(ParseLeadingDouble("beta 3.0"), std::nullopt);
  EXPECT_EQ(ParseLeadingDouble("inf"), std::nullopt);
  // The leading 0 is not taken as a number followed by "x10"; the hexadecimal form is refused as a
  // whole.
  EXPECT_EQ(ParseLeadingDouble("0x10"), std::nullopt);
}

}  // namespace
}  // namespace teskra::platform
