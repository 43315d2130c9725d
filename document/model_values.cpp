/*
 * Turns the text after a key in a model-file line into a real, an integer, a flag or a point.
 * GetModelValueText cuts the value out, a Parse function yields nothing for text it cannot take,
 * and the Read functions join the two and fall back to the caller's current value. The IsWhole
 * functions repeat the leading parse to tell whether text is left over.
 */
#include "document/model_values.h"

#include <array>
#include <climits>

#include "document/model_text_rules.h"
#include "model/text_match.h"
#include "platform/number_text.h"

namespace {

using teskra::platform::ParseLeadingDouble;
using teskra::platform::ParseLeadingInt64;

// A zero that the program's reader took for "no number" unless it was written
// with a leading 0.
bool IsTrustedZero(std::string_view valueText)
{
    // Only the first character counts, so callers trim the text first: " 0.0" passes once trimmed,
    // "-0" does not.
    return !valueText.empty() && valueText.front() == '0';
}

// Reals separated by commas, each optionally after blanks; `used` is where
// the last one ends.
template <std::size_t N>
std::optional<std::array<double, N>> ParseRealList(std::string_view text, std::size_t* used = nullptr)
{
    std::array<double, N> values{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) {
            // The comma must stand exactly where the previous number ended: "1, 2" parses, "1 ,2"
            // does not.
            if (pos >= text.size() || text[pos] != ',')
                return std::nullopt;
            ++pos;
        }
        const auto number = ParseLeadingDouble(text.substr(pos));
        if (!number)
            return std::nullopt;
        values[i] = number->value;
        pos += number->length;
    }
    // Written on success alone; after a failed parse the caller's variable keeps its old value.
    if (used != nullptr)
        *used = pos;
    return values;
}

}  // namespace

std::string GetModelValueText(std::string_view line, std::string_view key, std::string_view defaultText)
{
    const std::string pattern = std::string(key) + ":";
    // The match may start anywhere in the line, so indentation needs no handling; a longer key
    // that ends in the same words matches too.
    const std::size_t at = line.find(pattern);
    std::string_view value;
    if (at != std::string_view::npos)
        value = TrimModelText(line.substr(at + pattern.size()));
    return std::string(value.empty() ? defaultText : value);
}

std::optional<double> ParseModelReal(std::string_view valueText)
{
    const auto number = ParseLeadingDouble(valueText);
    if (!number || (number->value == 0.0 && !IsTrustedZero(TrimModelText(valueText))))
        return std::nullopt;
    return number->value;
}

std::optional<int> ParseModelInt(std::string_view valueText)
{
    const auto number = ParseLeadingInt64(valueText);
    // The range is checked on the 64-bit value before the cast, so 3000000000 is refused instead
    // of wrapping to another int.
    if (!number || number->value < INT_MIN || number->value > INT_MAX)
        return std::nullopt;
    if (number->value == 0 && !IsTrustedZero(TrimModelText(valueText)))
        return std::nullopt;
    return static_cast<int>(number->value);
}

bool IsWholeModelReal(std::string_view valueText)
{
    const auto number = ParseLeadingDouble(valueText);
    return number && TrimModelText(valueText.substr(number->length)).empty();
}

bool IsWholeModelInt(std::string_view valueText)
{
    const auto number = ParseLeadingInt64(valueText);
    return number && TrimModelText(valueText.substr(number->length)).empty();
}

std::optional<bool> ParseModelFlag(std::string_view valueText)
{
    const std::string_view text = TrimModelText(valueText);
    // Only the beginning is compared, so "Yes, both" is true and "none" is false.
    if (EqualsIgnoringCase(text.substr(0, 3), "yes"))
        return true;
    if (EqualsIgnoringCase(text.substr(0, 2), "no"))
        return false;
    // The integer is the leading one: "2" is true, while "0.5" reads as 0 and is false.
    const auto number = ParseModelInt(text);
    if (!number)
        return std::nullopt;
    return *number != 0;
}

std::optional<CPoint2D> ParseModelPoint2D(std::string_view valueText)
{
    // Coordinates skip the zero check of ParseModelReal, so "-0,5" is a valid point.
    const auto values = ParseRealList<2>(valueText);
    if (!values)
        return std::nullopt;
    return CPoint2D{(*values)[0], (*values)[1]};
}

bool IsWholeModelPoint2D(std::string_view valueText)
{
    std::size_t used = 0;
    // The left operand must run first, since it sets the position from which the right one looks
    // for leftovers.
    return ParseRealList<2>(valueText, &used) && TrimModelText(valueText.substr(used)).empty();
}

std::optional<CPoint3D> ParseModelPoint3D(std::string_view valueText)
{
    const auto values = ParseRealList<3>(valueText);
    if (!values)
        return std::nullopt;
    return CPoint3D{(*values)[0], (*values)[1], (*values)[2]};
}

double ReadModelDouble(std::string_view line, std::string_view key, double current)
{
    // The temporary string lives until the end of the full expression, so the view passed to the
    // parser stays valid.
    return ParseModelReal(GetModelValueText(line, key)).value_or(current);
}

int ReadModelInt(std::string_view line, std::string_view key, int current)
{
    return ParseModelInt(GetModelValueText(line, key)).value_or(current);
}

bool ReadModelBool(std::string_view line, std::string_view key, bool current)
{
    return ParseModelFlag(GetModelValueText(line, key)).value_or(current);
}

CPoint2D ReadModelPoint2D(std::string_view line, std::string_view key, const CPoint2D& current)
{
    return ParseModelPoint2D(GetModelValueText(line, key)).value_or(current);
}

CPoint3D ReadModelPoint3D(std::string_view line, std::string_view key, const CPoint3D& current)
{
    return ParseModelPoint3D(GetModelValueText(line, key)).value_or(current);
}
