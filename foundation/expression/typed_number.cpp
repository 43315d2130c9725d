#include "foundation/expression/typed_number.h"

#include <algorithm>

#include "platform/number_text.h"

std::optional<double> ReadTypedNumber(std::string_view text)
{
    // The general number reader also takes signs, blanks and exponents; an
    // equation's number is only digits and one point.
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const bool onlyDigitsAndPoints =
        std::all_of(text.begin(), text.end(), [&](char c) { return isDigit(c) || c == '.'; });
    if (!onlyDigitsAndPoints || std::count(text.begin(), text.end(), '.') > 1 ||
        std::none_of(text.begin(), text.end(), isDigit))
        return std::nullopt;
    return teskra::platform::ParseDouble(text, {.allow_overflow = true});
}
