#include "document/model_value_ranges.h"

#include <cmath>

#include "document/model_text_writer.h"
#include "document/model_values.h"

namespace {

std::string Bound(double value)
{
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    return FormatModelReal(value);
}

// Large limits read better as powers: "1e9" rather than "1000000000". The
// label is what the dialog checks, so its text must read back to the limit.
std::string LabelBound(double value)
{
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    const std::string plain = FormatModelReal(value);
    if (std::fabs(value) < 1e6)
        return plain;
    const int exponent = static_cast<int>(std::lround(std::log10(std::fabs(value))));
    const std::string power = FormatModelReal(value / std::pow(10.0, exponent)) + "e" + std::to_string(exponent);
    return ParseModelReal(power) == value ? power : plain;
}

}  // namespace

std::string SModelRange::Describe() const
{
    return std::string(low_open ? "(" : "[") + Bound(low) + ", " + Bound(high) + (high_open ? ")" : "]");
}

std::string SModelRange::LabelText() const
{
    return std::string(low_open ? "(" : "[") + LabelBound(low) + "," + LabelBound(high) + (high_open ? ")" : "]");
}

std::string ModelRangeLabel(std::string_view name, const SModelRange& range)
{
    return name.empty() ? range.LabelText() : std::string(name) + " " + range.LabelText();
}
