/*
 * Formats a pattern's property and inputs as text and keeps no state of its own. None of the
 * returned strings ends in a line break, so the caller joins and indents them. Numbers pass
 * through the decimals and units handed in, and both left-out texts quote kMaxPatternBolts3D, the
 * limit that pattern generation also tests.
 */
#include "model/bolt_pattern_summary.h"

#include "foundation/settings/decimal_places.h"
#include "foundation/text/printf_text.h"
#include "foundation/units/unit_system.h"
#include "model/bolt_pattern.h"
#include "model/bolt_property.h"

namespace
{

const char* const kNoProperty = "(none)";

} // namespace

std::string PatternPropertyName(const CBoltProperty* property)
{
    return property ? property->GetName() : kNoProperty;
}

std::string PatternStrengthType(const CBoltProperty* property)
{
    return property ? CBoltProperty::GetTypeName(property->GetType(), true) : kNoProperty;
}

std::vector<std::string> PatternInputLines(const CBoltPattern& pattern, const CDecimalPlaces& decimals,
                                           const CUnitSystem& units, const std::string& spacing_label)
{
    const std::string length_unit = " " + units.GetLengthLabel();
    // The leading space is part of the unit text, so the label and its unit never run together.
    auto length_line = [&](const std::string& label, double value) {
        return decimals.FormatLabelledValue(kQuantityLength, label, value, length_unit.c_str());
    };
    // The angle is added for kBoltAngleToLocalX alone, the one orientation whose bolt direction is
    // computed from it. The two escaped bytes are the degree sign in UTF-8.
    std::string orientation = "Orientation: " + pattern.GetOrientationText();
    if (pattern.GetOrientation() == kBoltAngleToLocalX)
        orientation += decimals.FormatLabelledValue(kQuantityAngle, ", Angle: ", pattern.GetAngle(), " \xC2\xB0");
    return {
        length_line("Bolt Length: ", pattern.GetBoltLength()),
        orientation,
        length_line(spacing_label + " - In Plane: ", pattern.GetInPlaneSpacing()),
        length_line(spacing_label + " - Out of Plane: ", pattern.GetOutOfPlaneSpacing()),
        length_line(spacing_label + " - Out of Plane Offset: ", pattern.GetOutOfPlaneOffset()),
    };
}

std::string PatternLeftOutMessage(int index)
{
    // The arguments follow the order of the two %d: the pattern's number first, then the limit.
    return FormatText("Perimeter Bolt Pattern %d was not analysed: over the length of the wedges it would hold more "
                      "than %d bolts. Make sure that the in plane and out of plane spacings are large enough.",
                      index + 1, kMaxPatternBolts3D);
}

std::string PatternLeftOutReportLine()
{
    return FormatText("Not analysed: more than %d bolts over the length of the wedges", kMaxPatternBolts3D);
}
