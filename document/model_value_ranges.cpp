#include "document/model_value_ranges.h"

#include <cmath>

#include "document/model_text_writer.h"

namespace {

std::string Bound(double value)
{
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    return FormatModelReal(value);
}

}  // namespace

std::string SModelRange::Describe() const
{
    return std::string(low_open ? "(" : "[") + Bound(low) + ", " + Bound(high) + (high_open ? ")" : "]");
}
