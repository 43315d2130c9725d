#include "foundation/expression/typed_number.h"

#include <algorithm>
#include <charconv>
#include <limits>

std::optional<double> ReadTypedNumber(std::string_view text)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const bool onlyDigitsAndPoints =
        std::all_of(text.begin(), text.end(), [&](char c) { return isDigit(c) || c == '.'; });
    if (!onlyDigitsAndPoints || std::count(text.begin(), text.end(), '.') > 1 ||
        std::none_of(text.begin(), text.end(), isDigit))
        return std::nullopt;

    // from_chars never consults the locale, so "0.5" reads the same everywhere.
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        const auto point = std::find(text.begin(), text.end(), '.');
        const bool hasWholePart = std::any_of(text.begin(), point, [](char c) { return c != '0'; });
        return hasWholePart ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
