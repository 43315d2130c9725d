/*
 * Pins down which texts ReadTypedNumber accepts and what it returns when the number leaves the
 * range of a double.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "foundation/expression/typed_number.h"

namespace {

TEST(TypedNumberTest, ReadsDigitsWithAtMostOnePoint)
{
    EXPECT_EQ(ReadTypedNumber("12"), 12.0);
    EXPECT_EQ(ReadTypedNumber("0.981"), 0.981);
    EXPECT_EQ(ReadTypedNumber(".5"), 0.5);
    EXPECT_EQ(ReadTypedNumber("2."), 2.0);
    EXPECT_EQ(ReadTypedNumber("007"), 7.0);
}

TEST(TypedNumberTest, RefusesEverythingElse)
{
    // strtod would take several of these, such as "1e3", "-1" and "0x1A"; here they must give no
    // value.
    for (const char* text : {"", ".", "..", "1.2.3", "1e3", "-1", "+1", "0x1A", "1,5", "inf", "nan", " 1"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadTypedNumber(text).has_value());
    }
}

TEST(TypedNumberTest, TooLargeReadsAsInfinityAndTooSmallAsZero)
{
    // The texts stand for 1e400 and 1e-401, beyond either end of double.
    EXPECT_EQ(ReadTypedNumber("1" + std::string(400, '0')), HUGE_VAL);
    EXPECT_EQ(ReadTypedNumber("0." + std::string(400, '0') + "1"), 0.0);
}

}  // namespace
