#include "foundation/text/edit_number.h"

#include "platform/number_text.h"
#include "platform/text_trim.h"

namespace {

constexpr int kEditDigits = 15;

} // namespace

bool ParseDouble(std::string_view text, double& value)
{
    const std::string_view number = teskra::platform::TrimText(text);
    if (number.empty())
        return false;
    // Only blanks and tabs may surround the number; the shared parser would
    // also skip line ends, which an edit never shows.
    if (number.find_first_of("\n\r\v\f") != std::string_view::npos)
        return false;
    const auto parsed = teskra::platform::ParseDouble(number);
    if (!parsed)
        return false;
    // A text that only looks like a number ("-0", ".0") must not become a zero
    // the user never meant.
    if (*parsed == 0.0 && number.front() != '0')
        return false;
    value = *parsed;
    return true;
}

std::string FormatEditDouble(double value)
{
    return teskra::platform::FormatDouble(value, teskra::platform::FloatStyle::General, kEditDigits);
}
