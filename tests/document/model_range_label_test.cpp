#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/model_value_ranges.h"
#include "foundation/text/range_label.h"

namespace {

// A dialog checks a value against the text of its range label, the model
// reader against the range itself. They must agree at every bound and one
// step beyond it, or a dialog takes a value that the reader then refuses
// (a design factor of safety of 1e12 was saved and came back as the
// default) or refuses one the reader would keep.
TEST(ModelRangeLabel, TheLabelTakesExactlyWhatTheReaderTakes)
{
    namespace r = model_range;
    const struct {
        const char* name;
        SModelRange range;
        const char* label;
    } rows[] = {
        {"positive magnitude", r::kPositiveMagnitude, "Value (0,1e9]"},
        {"magnitude", r::kMagnitude, "Value [0,1e9]"},
        {"signed magnitude", r::kSignedMagnitude, "Value [-1e9,1e9]"},
        {"positive length", r::kPositiveLength, "Value (0,100000]"},
        {"length", r::kLength, "Value [0,100000]"},
        {"signed length", r::kSignedLength, "Value [-100000,100000]"},
        {"axis trend", r::kAxisTrend, "Value [-360,360]"},
        {"axis plunge", r::kAxisPlunge, "Value [-180,180]"},
        {"stress trend", r::kStressTrend, "Value [0,360)"},
        {"stress plunge", r::kStressPlunge, "Value [-90,90]"},
        {"friction angle", r::kAngleBelowRight, "Value [0,90)"},
        {"bolt angle", r::kBoltAngle, "Value [-180,180]"},
        {"unit fraction", r::kUnitFraction, "Value [0,1]"},
        {"open unit fraction", r::kOpenUnitFraction, "Value (0,1)"},
        {"percent", r::kPercent, "Value [0,100]"},
        {"any real", r::kAnyReal, "Value [-inf,inf]"},
    };
    constexpr double kInf = std::numeric_limits<double>::infinity();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string label = ModelRangeLabel("Value", row.range);
        EXPECT_EQ(label, row.label);
        std::vector<double> probes = {0.0, 1.0, -1.0, 1e308, -1e308};
        for (double bound : {row.range.low, row.range.high}) {
            if (!std::isfinite(bound))
                continue;
            probes.insert(probes.end(), {bound, std::nextafter(bound, kInf), std::nextafter(bound, -kInf)});
        }
        for (double value : probes) {
            SCOPED_TRACE(value);
            std::string message;
            EXPECT_EQ(CheckValueAgainstLabel(value, label, message), row.range.Contains(value));
        }
    }
}

// The range message quotes the limit the user may type up to.
TEST(ModelRangeLabel, TheRangeMessageShowsTheLimit)
{
    std::string message;
    ASSERT_FALSE(CheckValueAgainstLabel(1e12, ModelRangeLabel("Required Factor of Safety", model_range::kPositiveMagnitude),
                                        message));
    EXPECT_EQ(message, "Required Factor of Safety is out of range. The valid value range is (0,1e9].");
    EXPECT_EQ(ModelRangeLabel("", model_range::kPercent), "[0,100]");
}

}  // namespace
