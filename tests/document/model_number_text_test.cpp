#include <bit>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "document/model_text_writer.h"
#include "document/model_values.h"
#include "tests/document/model_file_fixtures.h"

namespace {

// Reals in a model file are read by people as well as by the program: they
// were written in the shortest round-trip form, which writes 500000 as
// "5e+05". They now take the notation of printf's "%g" (fixed for decimal
// exponents -5 to 14) and keep the shortest digits.
struct SNotationCase
{
    double value;
    const char* text;
};

TEST(ModelNumberText, RealsTakeGeneralNotationWithShortestDigits)
{
    const SNotationCase cases[] = {
        {500000.0, "500000"},
        {35000.0, "35000"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-12.25, "-12.25"},
        {0.026, "0.026"},
        {-0.0, "0"},
        {1e-5, "0.00001"},                        // exponent -5: still fixed
        {-2.5e-5, "-0.000025"},
        {1e-6, "1e-06"},                          // exponent -6: scientific
        {1.5308084989341916e-16, "1.5308084989341916e-16"},
        {123456789012345.6, "123456789012345.6"}, // exponent 14: fixed
        {99999999999999.98, "99999999999999.98"},
        {1e15, "1e+15"},                          // exponent 15: scientific
        {1.5e21, "1.5e+21"},
        {DBL_MAX, "1.7976931348623157e+308"},
        {-DBL_MAX, "-1.7976931348623157e+308"},
        {DBL_MIN, "2.2250738585072014e-308"},
        {DBL_TRUE_MIN, "5e-324"},
    };
    for (const SNotationCase& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FormatModelReal(row.value), row.text);
    }
}

// The decimal exponent of a finite non-zero double as the C library's "%e"
// prints it with 17 significant digits. The shortest digits share it except
// where rounding to 17 digits carries into the next power of ten, which no
// double drawn here comes near.
int DecimalExponent(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.16e", value);
    return std::atoi(std::strchr(buffer, 'e') + 1);
}

// The C++ library's own shortest text in fixed notation.
std::string FixedShortest(double value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
    return std::string(buffer, end);
}

// Random bit patterns cover every exponent, sub-normal numbers and the
// boundaries where the notation switches; each must read back to the same
// bits, and each must be written in the notation its exponent calls for.
TEST(ModelNumberText, EveryFiniteDoubleReadsBackBitIdentical)
{
    std::mt19937_64 random(20240611);
    int checked = 0;
    for (int i = 0; i < 200000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value) || value == 0.0)
            continue;
        const std::string text = FormatModelReal(value);
        const std::optional<double> back = ParseModelReal(text);
        ASSERT_TRUE(back) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(value)) << text;
        const int exponent = DecimalExponent(value);
        if (exponent >= -5 && exponent <= 14)
            ASSERT_EQ(text, FixedShortest(value));
        else
            ASSERT_NE(text.find('e'), std::string::npos) << text;
        ++checked;
    }
    EXPECT_GT(checked, 190000);
}

// Values in the fixed range, drawn over its twenty decades, are written as
// the C++ library writes the shortest fixed text of each.
TEST(ModelNumberText, FixedNotationHasTheShortestFixedDigits)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> decade(-5, 14);
    for (int i = 0; i < 100000; ++i) {
        const double value = (i % 2 ? -1.0 : 1.0) * mantissa(random) * std::pow(10.0, decade(random));
        const std::string text = FormatModelReal(value);
        ASSERT_EQ(text, FixedShortest(value));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*ParseModelReal(text)), std::bit_cast<std::uint64_t>(value)) << text;
    }
}

TEST(ModelNumberText, ADefaultModelWritesYoungsModulusInFull)
{
    // The default field stress of a new model (metric tonnes) carries a
    // Young's modulus of 500000 t/m2.
    const CModelFile file;
    ASSERT_EQ(file.m_content.field_stress.GetYoungsModulus(), 500000.0);
    const std::string text = file.WriteText("3.009");
    EXPECT_NE(text.find("\r\n  Young's modulus: 500000\r\n"), std::string::npos);
    EXPECT_EQ(text.find("e+05"), std::string::npos);
}

// Every real the examples hold (values after a key and the vertex lines)
// reads back to the same double from the text the writer makes of it, and
// that text is the one the example holds.
TEST(ModelNumberText, EveryRealOfTheExamplesReadsBackBitIdentical)
{
    for (const char* name : {"tunnel_square_three_joints.tkx", "tunnel_horseshoe_rock_bolts.tkx"}) {
        SCOPED_TRACE(name);
        std::istringstream lines(ExampleText(name));
        int reals = 0;
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            const std::size_t colon = line.find(": ");
            std::string values = colon == std::string::npos ? line : line.substr(colon + 2);
            std::istringstream parts(values);
            for (std::string part; std::getline(parts, part, ',');) {
                const std::string trimmed = part.substr(part.find_first_not_of(' ') == std::string::npos
                                                            ? part.size()
                                                            : part.find_first_not_of(' '));
                const auto value = ParseModelReal(trimmed);
                if (!value || trimmed.find_first_not_of("0123456789.-+e") != std::string::npos)
                    continue;
                ++reals;
                EXPECT_EQ(FormatModelReal(*value), trimmed) << line;
                EXPECT_EQ(std::bit_cast<std::uint64_t>(*ParseModelReal(FormatModelReal(*value))),
                          std::bit_cast<std::uint64_t>(*value))
                    << line;
            }
        }
        EXPECT_GT(reals, 100);
    }
}

}  // namespace
